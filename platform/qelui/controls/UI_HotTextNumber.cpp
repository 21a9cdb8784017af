/*
 * Shows a number as a hot text and changes it in three ways: a drag, an arrow key or a field for
 * typing. A press starts a ScrubCapture, which either scrubs the value or, if the pointer hardly
 * moved, opens the field on release. The three ways end in SetValue, which stores and shows the
 * number but sends no message, so each of them wraps it in an interactive change or in EditAtOnce.
 * mData holds the number and its limits; the capture and the control share mScrubbing.
 */
#include <qelui/controls/UI_HotTextNumber.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/qt/InPlaceField.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/UI_NodeManager.h>

#include <cmath>

namespace qelui::controls {
namespace {

// A press that moves less than this is a click, with an unsteady hand.
constexpr float kDragThreshold = 3;
constexpr std::u16string_view kNoNumber = u"\u2013";

}  // namespace

// Follows the pointer after a press and tells a click from a drag. Until mScrubbing is set the
// press still counts as a click; the value from before is kept for a cancel.
class UI_HotTextNumber::ScrubCapture final : public ui::InputCaptureOf<UI_HotTextNumber> {
 public:
  ScrubCapture(UI_HotTextNumber& control, const ui::MouseEvent& press)
      : InputCaptureOf(control, press),
        mValueBefore(control.GetValue()),
        mSum(std::isfinite(mValueBefore) ? mValueBefore : 0) {}

 private:
  bool OnPointerEvent(const ui::PointerEvent& event) override {
    if (!event.IsAction(ui::PointerAction::kMove)) return false;
    const PointF32 press = GetInitialMouseEvent().position;
    UI_HotTextNumber& control = GetControl();
    if (!control.mScrubbing) {
      const PointF32 travelled = event.position - press;
      // The larger of the two distances counts: a move of 2 across and 2 up is still a click, one
      // of 3 across is a drag.
      if (std::max(std::abs(travelled.x), std::abs(travelled.y)) < kDragThreshold) return true;
      control.mScrubbing = true;
      control.BeginInteractiveChange();
      // The first step takes the whole way from the press, so the pixels spent on reaching the
      // threshold are not lost. Later steps take only the way since the previous event.
      ScrubBy(travelled, event.modKeys);
    } else {
      ScrubBy(event.position - GetPreviousMouseEvent().position, event.modKeys);
    }
    return true;
  }

  bool OnCursor(PointF32, utility::ModKeys) override {
    if (GetControl().mScrubbing) ui::SetCursor(ui::Cursor::kScrub);
    return GetControl().mScrubbing;
  }

  void OnEnd() override {
    UI_HotTextNumber& control = GetControl();
    // Listeners run during the calls below and may drop the last reference to the control, which
    // is therefore held until the end.
    const auto self = control.UI_Retain();
    if (!control.mScrubbing) {
      if (!IsCancelled()) control.BeginEditInPlace();
      return;
    }
    // Cleared before the messages go out, so that IsScrubbing already answers false to a listener.
    control.mScrubbing = false;
    if (IsCancelled()) {
      control.SetValue(mValueBefore);
      control.ContinueInteractiveChange();
      control.CancelInteractiveChange();
    } else {
      control.FinishEdit();
    }
  }

  void ScrubBy(PointF32 moved, utility::ModKeys modKeys) {
    UI_HotTextNumber& control = GetControl();
    // The y axis points down, hence the minus: a move of 4 to the right and 2 up, with both scales
    // 1, makes 6 pixels.
    const double pixels = moved.x * control.mHorizontalScale - moved.y * control.mVerticalScale;
    if (pixels == 0) return;
    // Only the result is constrained, not the sum. With a maximum of 100, a sum of 120 shows 100,
    // and going back by 5 makes 115, which still shows 100.
    mSum += pixels * control.GetStep(modKeys);
    const double value = control.mData.Constrain(mSum);
    // A step that is no number moves nothing.
    if (std::isnan(value) || value == control.GetValue()) return;
    control.SetValue(value);
    control.ContinueInteractiveChange(modKeys);
  }

  double mValueBefore;
  double mSum;  // Unconstrained, so that a drag back from beyond an end returns at once.
};

UI_HotTextNumber::UI_HotTextNumber()
    : mField(qelcore::utility::MakeRef<qt::InPlaceField<UI_NumberEdit>>()) {
  SetWantsKeyboardFocus(true);
  UI_SetAccessibleRole(ui::AccessibleRole::kSpinBox);
  mField->UI_Show(false);
  mField->onEnd = [this](bool) { EndEditInPlace(); };
  // A text that does not parse as a number is not accepted by the field.
  mField->acceptsText = [](const qelcore::UTF16String& text) {
    return UI_NumberData::Parse(text).has_value();
  };
  mField->NotifyWhenChanged([this](const UI_ControlMessage&) { FieldChanged(); });
  ChildPushBack(mField);
  ShowValue();
}

UI_HotTextNumber::~UI_HotTextNumber() { mField->onEnd = nullptr; }

void UI_HotTextNumber::SetValue(double value) {
  mData.SetValue(value);
  // Must come before ShowValue, because GetShownText shows the dash for as long as the value is
  // unknown.
  SetValueKnown();
  ShowValue();
}

void UI_HotTextNumber::SetValueUnknown() {
  UI_HotText::SetValueUnknown();
  ShowValue();
}

void UI_HotTextNumber::SetDecimalPlaces(int places) {
  mData.SetDecimalPlaces(places);
  ShowValue();
}

// A scale that is not finite becomes 0, which takes that axis out of the drag and keeps NaN out of
// the sum.
void UI_HotTextNumber::SetIncrementScale(float horizontal, float vertical) {
  mHorizontalScale = std::isfinite(horizontal) ? horizontal : 0;
  mVerticalScale = std::isfinite(vertical) ? vertical : 0;
}

// Command goes before Shift: with both held and the increments as they are at first, the step is
// 0.1 and not 10.
double UI_HotTextNumber::GetStep(utility::ModKeys modKeys) const {
  if (modKeys.Test(utility::kCommandKey)) return mCmdIncrement;
  if (modKeys.Test(utility::kShiftKey)) return mShiftIncrement;
  return mData.GetIncrement();
}

int UI_HotTextNumber::GetLabelGapMetric() { return 4; }
int UI_HotTextNumber::GetExtraWidthMetric() { return 4; }

qelcore::UTF16String UI_HotTextNumber::GetShownText() const {
  const double value = mData.GetValue();
  if (IsValueUnknown() || std::isnan(value)) return qelcore::UTF16String(kNoNumber);
  return mData.Format(value);
}

void UI_HotTextNumber::ShowValue() {
  UpdateAccessibleName();
  UI_Invalidate();
}

// Each step starts from the constrained value, unlike a drag. With a maximum of 10 and a step of
// 1, 9.5 goes to 10, and the next press changes nothing and sends nothing.
void UI_HotTextNumber::Step(double steps, utility::ModKeys modKeys) {
  const double start = std::isfinite(GetValue()) ? GetValue() : 0;
  const double value = mData.Constrain(start + steps * GetStep(modKeys));
  if (std::isnan(value) || value == GetValue()) return;
  EditAtOnce(modKeys, [&] { SetValue(value); });
}

bool UI_HotTextNumber::IsEditingInPlace() const { return mField->UI_IsShown(); }

void UI_HotTextNumber::BeginEditInPlace() {
  if (IsDisabled() || IsEditingInPlace()) return;
  mField->SetFontName(GetFontName());
  mField->SetFontSize(GetFontSize());
  // The limits and decimal places are handed over at each start, before the value, because they
  // may have changed since the last edit.
  mField->SetMinValue(mData.GetMinValue());
  mField->SetMaxValue(mData.GetMaxValue());
  mField->SetDecimalPlaces(mInPlaceDecimalPlaces);
  mField->SetAllowEmptyNumberField(false);
  PlaceNumberField();
  mField->SetValue(GetValue());
  mField->Begin();
  UI_Invalidate();
}

void UI_HotTextNumber::PlaceNumberField() {
  if (mOverwritePostLabel) {
    const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
    mField->UI_SetLocalRectF({0, 0, frame.width, frame.height});
  } else {
    PlaceField(*mField);
  }
}

void UI_HotTextNumber::EndEditInPlace() {
  // Read before the field is hidden, for hiding takes the focus from it.
  const bool hadFocus = mField->UI_HasKeyboardFocus();
  mField->UI_Show(false);
  if (hadFocus) UI_GainKeyboardFocus(ui::FocusReason::kProgram);
  UI_Invalidate();
}

void UI_HotTextNumber::FieldChanged() {
  const double typed = mField->GetValue();
  // NaN from the field leaves the old number in place.
  if (std::isnan(typed)) return;
  EditAtOnce({}, [&] { SetValue(typed); });
}

void UI_HotTextNumber::SetDisabled(bool disabled) {
  if (disabled && IsEditingInPlace()) EndEditInPlace();
  UI_HotText::SetDisabled(disabled);
}

void UI_HotTextNumber::UI_SizeChanged(const RectF32&) {
  if (IsEditingInPlace()) PlaceNumberField();
}

bool UI_HotTextNumber::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this || !event.IsPrimaryPress() || IsDisabled()) {
    return UI_HotText::UI_DoMouseEvent(target, event);
  }
  // The press itself changes nothing; what it means is settled in the capture.
  ui::UI_NodeManager::Get().BeginInputCapture(
      qelcore::utility::MakeRef<ScrubCapture>(*this, event));
  return true;
}

bool UI_HotTextNumber::UI_DoCursor(UI_Node* target, PointF32 point, utility::ModKeys modKeys) {
  if (target != this || IsDisabled()) return UI_HotText::UI_DoCursor(target, point, modKeys);
  ui::SetCursor(ui::Cursor::kScrub);
  return true;
}

bool UI_HotTextNumber::UI_ClaimsKey(const ui::KeyboardEvent& event) const {
  return event.IsReturnOrEnter() || UI_HotText::UI_ClaimsKey(event);
}

bool UI_HotTextNumber::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (target != this || !event.IsKeyDown()) return UI_HotText::UI_DoKeyboardEvent(target, event);
  if (event.IsReturnOrEnter() || event.GetKeyCode() == kSpace) {
    BeginEditInPlace();
    return true;
  }
  switch (event.GetKeyCode()) {
    case kUp:
    // The key counts as handled even at a limit, where Step does nothing.
    case kRight: Step(1, event.modKeys); return true;
    case kDown:
    case kLeft: Step(-1, event.modKeys); return true;
    default: return UI_HotText::UI_DoKeyboardEvent(target, event);
  }
}

}  // namespace qelui::controls
