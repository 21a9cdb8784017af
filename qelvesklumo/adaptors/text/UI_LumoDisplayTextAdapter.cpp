/*
 * Shows a text, with an optional name beside it, that comes from a literal, a bound cell or both.
 * The constructor sets up the control, shows or binds the "value" parameter, sets the name and
 * only then installs the control. Later texts arrive through `display` and later names through
 * `SetDynamicName`; both can ask the view for a new layout.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/text/UI_LumoDisplayTextAdapter.h>

#include <qelvesklumo/view/widget/CellBinding.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <boost/algorithm/string/replace.hpp>

#include <optional>

namespace qelvesklumo {
namespace {

using qelui::paint::TextTruncation;

constexpr auto kValue =
    Parameter<any_regular_t>{"value"_name, kNoDefault,
                             "The text, or a further cell for it; the one that changed last shows.",
                             ParameterType::kText}
        .RefusingOtherTypes("display_text: Expected either a name or a string for value parameter");
// The same parameter, where it names the further cell.
constexpr Parameter<name_t> kValueCell(kValue);
constexpr auto kCharacters =
    shared::kCharacters.WithDefault(0, "Fixes the width, whatever the text is.");
constexpr auto kTextTruncation = shared::kTextTruncation.WithMeaning(
    "What becomes of a line that is too long: `@none`, "
    "`@end`, `@end_ellipsis` or `@path_ellipsis`.");

constexpr ParameterInfo kParameters[] = {kValue, kCharacters, kTextTruncation};

// Its name or label is its control's own left part; it reads no focus, font, size or theme.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = kDisplaySteps,
    .mMeasure = MeasureRule::kText,
    .mBinding = WidgetBinding::kViewOnly,
    .mControlMember = "mDisplayText",
};

// Any name other than the three tested, `@end_ellipsis` included, gives an ellipsis at the end.
TextTruncation ReadTruncation(const ParsedParameters& params) {
  const name_t mode = kTextTruncation(params);
  if (mode == "none"_name) return TextTruncation::kNone;
  if (mode == "end"_name) return TextTruncation::kEnd;
  if (mode == "path_ellipsis"_name) return TextTruncation::kPathEllipsis;
  return TextTruncation::kEndEllipsis;
}

}  // namespace

UI_LumoDisplayTextAdapter::UI_LumoDisplayTextAdapter(const DeclaredRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mDisplayText(AdoptOrCreate<controls::UI_DisplayText>(request, GetLabelGap())) {
  mDisplayText->SetCharacterCount(kCharacters(request.arguments));
  mDisplayText->GetValueText().SetTextTruncation(ReadTruncation(request.arguments));
  // Runs before `Install`, so a literal text is shown without asking for a layout.
  ShowValueParameter(request);

  // A label wins over the name. It is translated here, while `mName` is used as it stands.
  const qelcore::UTF16String name = mLabelString.empty() ? mName : Localized(mLabelString);
  if (!name.empty()) mDisplayText->SetName(name);
  Install(request, *mDisplayText);
}

// A name is a further cell of the text; the declaration refuses any other type than a string.
void UI_LumoDisplayTextAdapter::ShowValueParameter(const DeclaredRequest& request) {
  const std::optional<any_regular_t> value = kValue.Find(request.arguments);
  if (!value) return;
  // The type decides: a name is bound as a cell and a string is shown at once. An absent parameter
  // leaves the text alone.
  if (value->get_if<name_t>()) {
    BindViewCell(*this, request, kValueCell);
  } else {
    display(std::string(value->cast<string_t>().view()));
  }
}

void UI_LumoDisplayTextAdapter::display(const std::string& text) {
  // "a^rb" becomes two lines, "a" and "b". The replacement comes before the translation, so the
  // lookup sees real line breaks.
  mDisplayText->SetValue(Localized(boost::replace_all_copy(text, "^r", "\n")));
  // The node is still null while the constructor runs, when there is no installed control to lay
  // out.
  const bool isInstalled = GetControlAsNode() != nullptr;
  if (isInstalled) ReEvaluateLumoView();
}

void UI_LumoDisplayTextAdapter::SetDynamicName(const any_regular_t& value) {
  // Copied first, because the base method may overwrite `mName`; an unchanged name then ends the
  // work early.
  const qelcore::UTF16String before = mName;
  UI_LumoNodeAdapterBase::SetDynamicName(value);
  if (mName == before) return;

  const qelui::paint::FontP font = mDisplayText->GetNameText().GetFont();
  mDisplayText->SetName(mName);
  // Both widths are measured in the name's own font and rounded up to whole pixels, so a new name
  // leads to a layout only if the change of width calls for one.
  if (ShouldRelayout(CeilToPixels(font.GetWidth(mName)), CeilToPixels(font.GetWidth(before)))) {
    ReEvaluateLumoView();
  }
}

const WidgetDeclaration& UI_LumoDisplayTextAdapter::Declaration() { return kDeclaration; }

// Explicit instantiation: the template's members for this adapter are compiled here, where its
// full definition is visible.
template struct DeclaredWidget<UI_LumoDisplayTextAdapter>;

}  // namespace qelvesklumo
