#include <qelvesklumo/adaptors/text/UI_LumoDisplayTextAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>

#include <boost/algorithm/string/replace.hpp>

#include <stdexcept>

namespace qelvesklumo {
namespace {

using qelui::paint::TextTruncation;

constexpr Parameter<any_regular_t> kValue{
    "value"_name, kNoDefault, "The text, or a further cell for it.", ParameterType::kText};
constexpr Parameter<int> kCharacters{"characters"_name, 0, "Fixes the width, in characters."};
constexpr Parameter<name_t> kTextTruncation{"text_truncation"_name, "end_ellipsis"_name,
                                            "What becomes of a line that is too long."};

constexpr ParameterInfo kParameters[] = {kValue, kCharacters, kTextTruncation};

TextTruncation ReadTruncation(const dictionary_t& params) {
  const name_t mode = kTextTruncation(params);
  if (mode == "none"_name) return TextTruncation::kNone;
  if (mode == "end"_name) return TextTruncation::kEnd;
  if (mode == "path_ellipsis"_name) return TextTruncation::kPathEllipsis;
  return TextTruncation::kEndEllipsis;
}

}  // namespace

UI_LumoDisplayTextAdapter::UI_LumoDisplayTextAdapter(const WidgetRequest& request)
    : UI_LumoNodeAdapterBase(request),
      mDisplayText(AdoptOrCreate<controls::UI_DisplayText>(request, GetLabelGap())) {
  mDisplayText->SetCharacterCount(kCharacters(request.params));
  mDisplayText->GetValueText().SetTextTruncation(ReadTruncation(request.params));
  ShowValueParameter(request);

  const qelcore::UTF16String name = mLabelString.empty() ? mName : Localized(mLabelString);
  if (!name.empty()) mDisplayText->SetName(name);
  Install(request, *mDisplayText);
}

void UI_LumoDisplayTextAdapter::ShowValueParameter(const WidgetRequest& request) {
  const any_regular_t* value = tamrel::find_value(request.params, kValue.mName);
  if (!value) return;

  if (value->get_if<name_t>()) {
    BindViewCell(*this, request, kValue.mName);
  } else if (const auto* text = value->get_if<string_t>()) {
    display(std::string(text->view()));
  } else {
    throw std::runtime_error(
        "display_text: Expected either a name or a string for value parameter");
  }
}

void UI_LumoDisplayTextAdapter::display(const std::string& text) {
  mDisplayText->SetValue(Localized(boost::replace_all_copy(text, "^r", "\n")));
  const bool isInstalled = GetControlAsNode() != nullptr;
  if (isInstalled) ReEvaluateLumoView();
}

void UI_LumoDisplayTextAdapter::SetDynamicName(const any_regular_t& value) {
  const qelcore::UTF16String before = mName;
  UI_LumoNodeAdapterBase::SetDynamicName(value);
  if (mName == before) return;

  const qelui::paint::FontP font = mDisplayText->GetNameText().GetFont();
  mDisplayText->SetName(mName);
  if (ShouldRelayout(CeilToPixels(font.GetWidth(mName)), CeilToPixels(font.GetWidth(before)))) {
    ReEvaluateLumoView();
  }
}

ParameterList QEL_DisplayTextParameters() { return kParameters; }

WidgetNode QEL_DisplayTextAdapterFactory(const WidgetRequest& request) {
  return MakeDisplayWidget<UI_LumoDisplayTextAdapter>(request);
}

}  // namespace qelvesklumo
