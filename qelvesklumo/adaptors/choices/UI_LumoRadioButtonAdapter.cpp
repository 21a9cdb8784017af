#include <qelvesklumo/adaptors/choices/UI_LumoRadioButtonAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>

#include <algorithm>

namespace qelvesklumo {

using namespace qelui::controls;
using qelui::PointF32;

namespace {

using Indicator = UI_LumoIndicatorAdapter;

constexpr Parameter<any_regular_t> kValue{"value"_name, kNoDefault,
                                          "The button is on while the cell holds this."};
constexpr Parameter<bool> kIsEmphasized{"is_emphasized"_name, false, "In the accent colour."};
constexpr Parameter<bool> kIsError{"is_error"_name, false, "Drawn as a mistake."};

constexpr ParameterInfo kParameters[] = {
    kValue, Indicator::kState, kIsEmphasized, kIsError, Indicator::kButtonStyle,
};

}  // namespace

UI_LumoRadioButtonAdapter::UI_LumoRadioButtonAdapter(const WidgetRequest& request)
    : UI_LumoIndicatorAdapter(request), mButtonValue(kValue(request.params)) {
  PointF32 size = GetSizeOr({});
  if (mHasImage) {
    mRadioButton = MakeImageButton<UI_ImageRadioButton>(request.As("image_radio_button"_name));
    if (qelui::skins::IsRunningV7OrBeyond()) size = GetImageButtonSize(request.params);
  } else {
    mRadioButton = MakeTextButton(request);
  }
  mRadioButton->SetIsEmphasized(kIsEmphasized(request.params));
  mRadioButton->SetError(kIsError(request.params));

  InstallButton(request, *mRadioButton, size);
  JoinGroup();
}

// "state" leaves a host's button as it is.
boost::intrusive_ptr<UI_RadioButton> UI_LumoRadioButtonAdapter::MakeTextButton(
    const WidgetRequest& request) {
  if (auto adopted = Adopt<UI_RadioButton>(request)) return adopted;
  boost::intrusive_ptr button = new UI_RadioButton;
  button->SetValue(StartsChecked(request.params) ? RadioValue::kOn : RadioValue::kOff);
  return button;
}

void UI_LumoRadioButtonAdapter::JoinGroup() const {
  for (auto* node = mRadioButton->UI_GetParentNode(); node; node = node->UI_GetParentNode()) {
    if (auto* group = dynamic_cast<UI_RadioGroup*>(node)) {
      return group->AssociateRadioButton(*mRadioButton);
    }
  }
}

PointF32 UI_LumoRadioButtonAdapter::GetMeasuredSize() const {
  if (mHasImage) return mRadioButton->UI_GetLocalRectF(/*inParent=*/false).Size();
  const PointF32 size = mRadioButton->UI_GetPreferredSize(GetDrawSupplier());
  return {std::max(size.x, static_cast<float>(mWidth)), size.y};
}

void UI_LumoRadioButtonAdapter::Show(const any_regular_t& value) {
  mRadioButton->SetValue(value == mButtonValue ? RadioValue::kOn : RadioValue::kOff);
}

void UI_LumoRadioButtonAdapter::ChangeNotifier() {
  try {
    Send(mRadioButton->GetValue() == RadioValue::kOn ? mButtonValue : any_regular_t());
  } catch (...) {
    QEL_ASSERT(false && "Exception in radio button adapter");
  }
}

ParameterList QEL_RadioButtonParameters() { return kParameters; }

WidgetNode QEL_RadioButtonAdapterFactory(const WidgetRequest& request) {
  return MakeBoundWidget<UI_LumoRadioButtonAdapter>(request);
}

}  // namespace qelvesklumo
