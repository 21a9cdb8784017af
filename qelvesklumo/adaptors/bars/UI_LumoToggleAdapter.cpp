#include <qelvesklumo/adaptors/bars/UI_LumoToggleAdapter.h>

#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Measuring.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <cmath>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr float kHeight = 28;

constexpr Parameter<bool> kValueOn{"value_on"_name, false, "Starts on, as without either."};
constexpr Parameter<bool> kValueOff{"value_off"_name, false,
                                    "Starts off, unless `value_on` is true too."};
constexpr auto kOnText = shared::kOnText.WithMeaning("The text while it is on.");
constexpr auto kOffText = shared::kOffText.WithMeaning("The text while it is off.");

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
    : UI_LumoNodeAdapterBase(request),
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

const WidgetDeclaration& UI_LumoToggleAdapter::Declaration() { return kDeclaration; }

}  // namespace qelvesklumo
