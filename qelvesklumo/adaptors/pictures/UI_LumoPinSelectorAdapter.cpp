#include <qelui/controls/UI_PinSelector.h>
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

#include <cmath>
#include <limits>

namespace qelvesklumo {

// "pin_selector": one pin of nine, or of four, as its code in a number cell. A code that is no pin
// of the control is reported, and shows none.
class UI_LumoPinSelectorAdapter : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoPinSelectorAdapter(const DeclaredRequest& request);

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const double& code) override;
  void ChangeNotifier();

  qelui::controls::UI_PinSelector::SizeMode mSizeMode;
  qelui::controls::UI_PinSelectorSharedPtr mPinSelector;
};

namespace {

using namespace qelui::controls;

constexpr Parameter<std::string> kSelectorType{
    "selector_type"_name, "PinSelector_NinePinType",
    "Exactly `'PinSelector_FourPinType'` for four pins; any other text for nine."};
constexpr Parameter<bool> kIsLarge{"is_large"_name, false, "The larger of the two sizes."};
constexpr Parameter<int> kValue{"value"_name, 0,
                                "The code of the pin that is selected before the cell is shown."};

constexpr ParameterInfo kParameters[] = {kSelectorType, kIsLarge, kValue};

// It follows no layout rules, and its look is the control's own.
constexpr WidgetDeclaration kDeclaration{
    .mParameters = kParameters,
    .mSteps = {CommonStep::kTooltip, CommonStep::kHover, CommonStep::kFocus, CommonStep::kScale},
    .mLabel = LabelKind::kControl,
    .mMeasure = MeasureRule::kLocalRect,
    .mControlMember = "mPinSelector",
};

UI_PinSelector::Type GetType(const ParsedParameters& params) {
  return kSelectorType(params) == "PinSelector_FourPinType" ? UI_PinSelector::Type::kFourPins
                                                            : UI_PinSelector::Type::kNinePins;
}

// A number that is no integer code at all stands for none, which the control reports.
int ToCode(double value) {
  if (!(std::abs(value) < std::numeric_limits<int>::max())) return -1;
  return static_cast<int>(value);
}

}  // namespace

UI_LumoPinSelectorAdapter::UI_LumoPinSelectorAdapter(const DeclaredRequest& request)
    : UI_LumoValueAdapter(request),
      mSizeMode(kIsLarge(request.arguments) ? UI_PinSelector::SizeMode::kLarge
                                            : UI_PinSelector::SizeMode::kSmall),
      mPinSelector(AdoptOrCreate<UI_PinSelector>(request, GetType(request.arguments), mSizeMode)) {
  const int code = kValue(request.arguments);
  mPinSelector->SetSelection(mPinSelector->ConvertToValueType(code));
  Remember(code);
  const float side = UI_PinSelector::GetRecommendedSize(mSizeMode);
  mPinSelector->UI_SetLocalRectF({0, 0, side, side});
  mPinSelector->SetSelectionChangedCallback(
      GetTies().Guard([this](PinSelectorValueType) { ChangeNotifier(); }));

  if (!mLabelString.empty()) mLabelString = Localized(mLabelString);
  CreateDeclaredLabel(request, *mPinSelector);
  Install(request, *mPinSelector);
  if (!HasLabel()) NameControl(*mPinSelector, mName);
}

// The code is the number's whole part: a pick of the pin shown is no change, whatever fraction the
// cell holds.
void UI_LumoPinSelectorAdapter::Show(const double& value) {
  const int code = ToCode(value);
  Remember(code);
  mPinSelector->SetSelection(mPinSelector->ConvertToValueType(code));
}

void UI_LumoPinSelectorAdapter::ChangeNotifier() {
  SendIfChanged(static_cast<double>(mPinSelector->GetSelection()));
}

// The size that it was placed at, so that a control placed larger keeps that size.
void UI_LumoPinSelectorAdapter::measure(tamrel::extents_t& extents) {
  MeasureLocalRect(extents, *mPinSelector, qelui::ui::GetFontSize());
  AddControlGuide(extents);
}

template <>
const WidgetDeclaration& DeclarationOf<UI_LumoPinSelectorAdapter>() {
  return kDeclaration;
}

template struct DeclaredWidget<UI_LumoPinSelectorAdapter>;

}  // namespace qelvesklumo
