/*
 * Ties a checkbox, a switch or a picture button to a cell that holds one of two values from the
 * script. The constructor picks the control, and everything after that treats the variants through
 * the same pointer. Show turns the cell's value into a state and GetControlValue turns the state
 * back into a value, so a change to one mapping needs the same change in the other. The measured
 * size depends on the variant, the text, the font and the skin generation.
 */
#include <qelvesklumo/adaptors/DeclaredWidget.h>
#include <qelvesklumo/adaptors/choices/UI_LumoCheckboxAdapter.h>

#include <qelui/controls/UI_ImageIndicator.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelvesklumo/view/widget/FactorySteps.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <algorithm>

namespace qelvesklumo {
namespace {

using namespace qelui::controls;
using qelui::PointF32;

constexpr float kBoxSide = 15;

// What the cell is set to when the user clicks a "tri_state" box into the mixed state.
constexpr double kMixedValue = 2;

using Indicator = UI_LumoIndicatorAdapter;

constexpr auto kValueOn =
    shared::kValueOn.WithMeaning("What the cell holds when on. Any other value shows as neither.");
constexpr auto kValueOff = shared::kValueOff;
constexpr Parameter<bool> kTriState{"tri_state"_name, false, "Clicks go from off to on to mixed."};
constexpr Parameter<bool> kIsSwitch{"is_switch"_name, false, "A switch in place of the box."};

constexpr ParameterInfo kParameters[] = {
    kValueOn,
    kValueOff,
    kTriState,
    kIsSwitch,
    Indicator::kState.WithMeaning("`'checked'` ticks a box that has no cell."),
    Indicator::kButtonStyle.WithMeaning(
        "Puts the picture on a button of 40 by 20 pixels. Without, it has 18 by 18."),
};

constexpr WidgetDeclaration kDeclaration =
    Indicator::IndicatorDeclaration(kParameters, "mCheckbox");
// The picture variant, which the host's node factory is asked for under a name of its own, keeps
// its button in a member of another name.
constexpr WidgetDeclaration kImageDeclaration = Indicator::IndicatorDeclaration(kParameters, "tmp");

}  // namespace

UI_LumoCheckboxAdapter::UI_LumoCheckboxAdapter(const DeclaredRequest& request)
    : UI_LumoIndicatorAdapter(request),
      mValueOn(kValueOn(request.arguments)),
      mValueOff(kValueOff(request.arguments)),
      mTriState(kTriState(request.arguments)) {
  // The picture variant is requested under another widget name and with the matching declaration.
  // The other branch serves both the box and the switch, which differ by a flag set below.
  if (mHasImage) {
    mCheckbox = MakeImageButton<UI_ImageCheckbox>(
        DeclaredRequest(request.As("image_checkbox"_name), kImageDeclaration));
  } else {
    mCheckbox = AdoptOrCreate<UI_Checkbox>(request);
  }
  // Gives the control a definite state from the start; a box without a cell has no other source
  // for it.
  mCheckbox->SetValue(StartsChecked(request.arguments) ? CheckboxValue::kOn : CheckboxValue::kOff);
  mCheckbox->SetIsTriState(mTriState);
  mCheckbox->SetIsOnOffToggle(kIsSwitch(request.arguments));
  InstallButton(request, *mCheckbox,
                mHasImage ? GetImageButtonSize(request.arguments) : GetBoxSize());
}

PointF32 UI_LumoCheckboxAdapter::GetBoxSize() const {
  // Takes the width from GetSizeOr but fixes the height: a size of 100 by 40 gives 100 by 15.
  return {GetSizeOr({kBoxSide, kBoxSide}).x, kBoxSide};
}

PointF32 UI_LumoCheckboxAdapter::GetMeasuredSize() const {
  // A switch takes its whole size from the control, so none of the rules for a box below apply to
  // it.
  if (mCheckbox->GetIsOnOffToggle()) return mCheckbox->UI_GetPreferredSize(GetDrawSupplier());

  PointF32 size = mCheckbox->UI_GetLocalRectF(/*inParent=*/false).Size();
  // A picture, or a box without a text, keeps the size that its rectangle has.
  if (mHasImage || mCheckbox->GetText().empty()) return size;

  const PointF32 preferred = mCheckbox->UI_GetPreferredSize(GetDrawSupplier());
  // The width grows to fit the text but does not shrink below the box's: with a box width of 15, a
  // text needing 90 gives 90, while a box width of 120 stays 120.
  size.x = std::max(GetBoxSize().x, preferred.x);
  const float box = UI_Checkbox::GetDefaultCheckSize(/*isSwitch=*/false, mLook.mComponentSize);
  // A check mark of 18 pixels raises the height from 15 to 18 here. This precedes the font test,
  // whose max then keeps the larger of the two heights.
  if (qelui::skins::IsRunningV7OrBeyond() && box > kBoxSide) size.y = box;

  // The fixed height has room for the default font, but a larger one would run into the next row.
  if (mCheckbox->GetFontSize() > qelui::ui::GetFontSize()) size.y = std::max(size.y, preferred.y);
  return size;
}

void UI_LumoCheckboxAdapter::Show(const any_regular_t& value) {
  // The order decides overlaps: if both values are equal the box shows on, and a `value_on` of 2
  // shows as on and not as mixed.
  if (value == mValueOn) {
    mCheckbox->SetValue(CheckboxValue::kOn);
  } else if (value == mValueOff) {
    mCheckbox->SetValue(CheckboxValue::kOff);
  } else if (mTriState) {
    // Any value that is neither on nor off shows as mixed, not just the 2 that a click writes.
    mCheckbox->SetValue(CheckboxValue::kMixed);
  } else {
    mCheckbox->SetValueUnknown();
  }
}

any_regular_t UI_LumoCheckboxAdapter::GetControlValue() const {
  // Tested first, because an unknown state stands for none of the values below; the result is then
  // an empty value.
  if (mCheckbox->IsValueUnknown()) return {};
  switch (mCheckbox->GetValue()) {
    case CheckboxValue::kOn: return mValueOn;
    case CheckboxValue::kOff: return mValueOff;
    // Reached for the mixed state. Show turns this 2 back into mixed, unless the script uses 2 as
    // its on or off value.
    default: return kMixedValue;
  }
}

const WidgetDeclaration& UI_LumoCheckboxAdapter::Declaration() { return kDeclaration; }

template struct DeclaredWidget<UI_LumoCheckboxAdapter>;

}  // namespace qelvesklumo
