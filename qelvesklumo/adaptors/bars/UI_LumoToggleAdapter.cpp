#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_Toggle.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoEnablingAdapter.h>

#include <cmath>

namespace qelvesklumo {

// "toggler": a button that shows the text "on_text" or "off_text", and the other when it is
// clicked. It starts on, unless only "value_off" is true. A bound cell only enables it: the toggler
// neither shows nor sets its value. Its control is always its own: the host's node factory is not
// asked for one.
class UI_LumoToggleAdapter final : public UI_LumoEnablingAdapter {
 public:
  explicit UI_LumoToggleAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  // A view of the text, or null for none.
  boost::intrusive_ptr<qelui::controls::UI_StaticText> MakeTextView(
      const ParsedParameters& params, const Parameter<std::string>& parameter);
  // Makes the view as wide as its text, and one font size high.
  void SizeTextView(qelui::controls::UI_StaticText& view) const;

  qelui::controls::UI_ToggleSharedPtr mToggle;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mOnText;
  boost::intrusive_ptr<qelui::controls::UI_StaticText> mOffText;
};

namespace {

using namespace qelui::controls;

constexpr float kHeight = 28;

constexpr auto kValueOn = Parameter<bool>{"value_on"_name, false, "Starts on, as without either."}
                              .CountingOtherTypesAsFalse();
constexpr auto kValueOff =
    Parameter<bool>{"value_off"_name, false, "Starts off, unless `value_on` is true too."}
        .CountingOtherTypesAsFalse();
constexpr auto kOnText = shared::kOnText.WithMeaning("The text while it is on.").Required();
constexpr auto kOffText = shared::kOffText.WithMeaning("The text while it is off.").Required();

constexpr ParameterInfo kParameters[] = {kValueOn, kValueOff, kOnText, kOffText};

// It reads none of the common parameters beside "name" and "identifier".
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {},
    .mLabel = LabelKind::kPlainName,
    .mMeasure = MeasureRule::kOwn,
    .mPlace = PlaceRule::kAsGiven,
    .mWaivers = {},
};

}  // namespace

UI_LumoToggleAdapter::UI_LumoToggleAdapter(const DeclaredRequest& request)
    : UI_LumoEnablingAdapter(request),
      mToggle(new UI_Toggle(nullptr, nullptr, ToggleMode::kOn, /*swapsOnClick=*/true)) {
  const ParsedParameters& params = request.arguments;
  CreateDeclaredLabel(request, *mToggle);
  mToggle->SetCommitAppearance(false);

  mOnText = MakeTextView(params, kOnText);
  mOffText = MakeTextView(params, kOffText);
  if (mOnText) mToggle->AddView(ToggleMode::kOn, mOnText);
  if (mOffText) mToggle->AddView(ToggleMode::kOff, mOffText);
  const bool startsOff = kValueOff(params) && !kValueOn(params);
  mToggle->SetValue(startsOff ? ToggleMode::kOff : ToggleMode::kOn);
  Install(request, *mToggle);
}

boost::intrusive_ptr<UI_StaticText> UI_LumoToggleAdapter::MakeTextView(
    const ParsedParameters& params, const Parameter<std::string>& parameter) {
  const std::optional<std::string> text = parameter.Find(params);
  if (!text) return nullptr;
  boost::intrusive_ptr<UI_StaticText> view = new UI_StaticText;
  view->SetValue(Localized(*text));
  ApplyLook(*view);
  return view;
}

void UI_LumoToggleAdapter::SizeTextView(UI_StaticText& view) const {
  qelui::RectF32 frame = view.UI_GetLocalRectF(/*inParent=*/true);
  frame.width = std::ceil(view.GetTextWidth());
  frame.height = std::ceil(view.GetFontSize());
  view.UI_SetLocalRectF(frame);
}

void UI_LumoToggleAdapter::measure(tamrel::extents_t& extents) {
  if (mOnText) SizeTextView(*mOnText);
  if (mOffText) SizeTextView(*mOffText);
  const qelui::PointF32 size{std::trunc(mToggle->UI_GetMinRecommendedSize().x), kHeight};
  SetLengths(extents, size);
  // A label lines up with the toggle's text, and takes its room beside it.
  if (HasLabel()) CalculateBaselines(extents, size, UI_ControlView::DefaultTextSize());
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoToggleAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoToggleAdapter>;

}  // namespace qelvesklumo
