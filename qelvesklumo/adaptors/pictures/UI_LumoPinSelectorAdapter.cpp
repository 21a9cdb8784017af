#include <qelvesklumo/adaptors/pictures/UI_LumoPinSelectorAdapter.h>

#include <qelvesklumo/adaptors/pictures/DialMeasure.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/Localization.h>

#include <cmath>
#include <limits>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;

constexpr Parameter<std::string> kSelectorType{
    "selector_type"_name, "PinSelector_NinePinType",
    "Exactly 'PinSelector_FourPinType' for four pins; else nine."};
constexpr Parameter<bool> kIsLarge{"is_large"_name, false, "The larger size of the control."};
constexpr Parameter<int> kValue{"value"_name, 0, "The code of the pin that is selected at first."};

constexpr ParameterInfo kParameters[] = {kSelectorType, kIsLarge, kValue};

UI_PinSelector::Type GetType(const dictionary_t& params) {
  return kSelectorType(params) == "PinSelector_FourPinType" ? UI_PinSelector::Type::kFourPins
                                                            : UI_PinSelector::Type::kNinePins;
}

// A number that is no integer code at all stands for none, which the control reports.
int ToCode(double value) {
  if (!(std::abs(value) < std::numeric_limits<int>::max())) return -1;
  return static_cast<int>(value);
}

}  // namespace

UI_LumoPinSelectorAdapter::UI_LumoPinSelectorAdapter(const WidgetRequest& request)
    : UI_LumoValueAdapter(request),
      mSizeMode(kIsLarge(request.params) ? UI_PinSelector::SizeMode::kLarge
                                         : UI_PinSelector::SizeMode::kSmall),
      mPinSelector(AdoptOrCreate<UI_PinSelector>(request, GetType(request.params), mSizeMode)) {
  const int code = kValue(request.params);
  mPinSelector->SetSelection(mPinSelector->ConvertToValueType(code));
  Remember(code);
  const float side = UI_PinSelector::GetRecommendedSize(mSizeMode);
  mPinSelector->UI_SetLocalRectF({0, 0, side, side});
  mPinSelector->SetSelectionChangedCallback(
      GetTies().Guard([this](PinSelectorValueType) { ChangeNotifier(); }));

  if (!mLabelString.empty()) mLabelString = Localized(mLabelString);
  InitControlLabel(request, mLabelString, *mPinSelector);
  Install(request, *mPinSelector);
  if (!HasLabel()) NameControl(*mPinSelector, mName);
}

void UI_LumoPinSelectorAdapter::Show(const double& code) {
  mPinSelector->SetSelection(mPinSelector->ConvertToValueType(ToCode(code)));
}

void UI_LumoPinSelectorAdapter::ChangeNotifier() {
  SendIfChanged(static_cast<double>(mPinSelector->GetSelection()));
}

// The recommended size, not the placed one, so that laying out again moves nothing.
void UI_LumoPinSelectorAdapter::measure(tamrel::extents_t& extents) {
  const float side = UI_PinSelector::GetRecommendedSize(mSizeMode);
  MeasureControl(extents, {side, side}, qelui::ui::GetFontSize());
  AddControlGuide(extents);
}

ParameterList QEL_PinSelectorParameters() { return kParameters; }

WidgetNode QEL_PinSelectorAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoPinSelectorAdapter>(request);
}

}  // namespace qelvesklumo
