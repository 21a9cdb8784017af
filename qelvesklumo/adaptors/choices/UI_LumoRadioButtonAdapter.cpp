/*
 * Ties a radio button control to the value of a cell. The constructor picks a picture or a text
 * control, styles it, installs it and then looks for a group to join. Values arrive through Show,
 * which turns the control on when they equal mButtonValue, and leave through ChangeNotifier, which
 * sends that same value. Both directions therefore depend on mButtonValue, which is read from the
 * arguments before the control is made.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/choices/UI_LumoRadioButtonAdapter.h>

#include <qelcore/debug/Assert.h>
#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/controls/UI_RadioGroup.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>

namespace qelvesklumo {

using namespace qelui::controls;
using qelui::PointF32;

namespace {

using Indicator = UI_LumoIndicatorAdapter;

constexpr auto kValue =
    shared::kValue.WithMeaning("The button is on while the cell holds this, and a click sets it.");
constexpr auto kIsEmphasized = shared::kIsEmphasized;
constexpr Parameter<bool> kIsError{"is_error"_name, false, "Draws it as a mistake."};

constexpr ParameterInfo kParameters[] = {
    kValue,
    Indicator::kState.WithMeaning("`'checked'` selects a button that has no cell."),
    kIsEmphasized,
    kIsError,
    Indicator::kButtonStyle.WithMeaning("Puts the picture on a button, as for a `checkbox`."),
};

constexpr WidgetDeclaration kDeclaration =
    Indicator::IndicatorDeclaration(kParameters, "mRadioButton");
// The picture variant, which the host's node factory is asked for under a name of its own, keeps
// its button in a member of another name.
constexpr WidgetDeclaration kImageDeclaration = Indicator::IndicatorDeclaration(kParameters, "tmp");

}  // namespace

UI_LumoRadioButtonAdapter::UI_LumoRadioButtonAdapter(const DeclaredRequest& request)
    : UI_LumoIndicatorAdapter(request), mButtonValue(kValue(request.arguments)) {
  PointF32 size = GetSizeOr({});
  if (mHasImage) {
    mRadioButton = MakeImageButton<UI_ImageRadioButton>(
        DeclaredRequest(request.As("image_radio_button"_name), kImageDeclaration));
    // From V7 on, the size of a picture button replaces the one from GetSizeOr; earlier skins keep
    // the latter.
    if (qelui::skins::IsRunningV7OrBeyond()) size = GetImageButtonSize(request.arguments);
  } else {
    mRadioButton = MakeTextButton(request);
  }
  mRadioButton->SetIsEmphasized(kIsEmphasized(request.arguments));
  mRadioButton->SetError(kIsError(request.arguments));

  // A picture takes the place of the text, and of its mnemonic.
  InstallButton(request, *mRadioButton, size, mHasImage ? NameShown::kNo : NameShown::kYes);
  // The search starts at the control's parent node, so a button that has no parent by now joins
  // nothing.
  JoinGroup();
}

// "state" leaves a host's button as it is.
boost::intrusive_ptr<UI_RadioButton> UI_LumoRadioButtonAdapter::MakeTextButton(
    const DeclaredRequest& request) {
  if (auto adopted = Adopt<UI_RadioButton>(request)) return adopted;
  boost::intrusive_ptr button = new UI_RadioButton;
  button->SetValue(StartsChecked(request.arguments) ? RadioValue::kOn : RadioValue::kOff);
  return button;
}

void UI_LumoRadioButtonAdapter::JoinGroup() const {
  // Climbs from the innermost parent and stops at the first group, so in a group within another
  // group the inner one gets the button. Without a group around it, the button is left
  // unassociated.
  for (auto* node = mRadioButton->UI_GetParentNode(); node; node = node->UI_GetParentNode()) {
    if (auto* group = dynamic_cast<UI_RadioGroup*>(node)) {
      return group->AssociateRadioButton(*mRadioButton);
    }
  }
}

PointF32 UI_LumoRadioButtonAdapter::GetMeasuredSize() const {
  // A picture button reports the size it has now, without regard to its preferred size or mWidth.
  if (mHasImage) return mRadioButton->UI_GetLocalRectF(/*inParent=*/false).Size();
  const PointF32 size = mRadioButton->UI_GetPreferredSize(GetDrawSupplier());
  // mWidth is a lower bound: a preferred size of 70 by 18 becomes 100 by 18 with an mWidth of 100,
  // and stays as it is with 50.
  return {std::max(size.x, static_cast<float>(mWidth)), size.y};
}

void UI_LumoRadioButtonAdapter::Show(const any_regular_t& value) {
  mRadioButton->SetValue(value == mButtonValue ? RadioValue::kOn : RadioValue::kOff);
}

void UI_LumoRadioButtonAdapter::ChangeNotifier() {
  try {
    // A button that has gone off sends an empty value in place of its own.
    Send(mRadioButton->GetValue() == RadioValue::kOn ? mButtonValue : any_regular_t());
  } catch (...) {
    // Exceptions end here, reported by the assertion, and do not reach the caller.
    QEL_ASSERT(false && "Exception in radio button adapter");
  }
}

const WidgetDeclaration& UI_LumoRadioButtonAdapter::Declaration() { return kDeclaration; }

template struct DeclaredWidget<UI_LumoRadioButtonAdapter>;

}  // namespace qelvesklumo
