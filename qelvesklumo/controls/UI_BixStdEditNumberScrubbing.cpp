#include <qelvesklumo/controls/UI_BixStdEditNumber.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/UI_NodeManager.h>

#include <cmath>

// Changing the number edit's value by dragging.

namespace qelvesklumo::controls {

using namespace qelui::ui;
using qelui::PointF32;
using qelui::utility::ModKeys;

// One interactive change, from the press to the release.
class BixStdEditNumberCapture final : public InputCaptureOf<UI_BixStdEditNumber> {
 public:
  BixStdEditNumberCapture(UI_BixStdEditNumber& control, const MouseEvent& press)
      : InputCaptureOf(control, press),
        mStartValue(control.GetValue()),
        mStartDecimalPlaces(control.GetDecimalPlaces()) {}

 private:
  // In pixels, right and up counting alike. Less is a click with an unsteady hand.
  static constexpr float kThreshold = 4;

  void OnBegin() override { GetControl().BeginInteractiveChange(); }

  bool OnPointerEvent(const PointerEvent& event) override {
    if (event.IsAction(PointerAction::kMove)) {
      FollowMove(event);
      return true;
    }
    if (event.IsAction(PointerAction::kWheel) && event.wheelDelta != 0) {
      mScrubbing = true;
      Scrub(event.wheelDelta * GetControl().mField->GetIncrement(), event.modKeys);
      return true;
    }
    return false;
  }

  bool OnCursor(PointF32, ModKeys) override {
    SetCursor(Cursor::kScrub);
    return true;
  }

  void OnEnd() override {
    UI_BixStdEditNumber& control = GetControl();
    if (IsCancelled()) {
      control.SetValue(mStartValue);
      control.ContinueInteractiveChange();
      control.CancelInteractiveChange();
      control.SetDecimalPlaces(mStartDecimalPlaces);
    } else {
      control.FinishInteractiveChange();
      control.FinishedUserChange();
      if (!mScrubbing) control.SelectEntry();
    }
  }

  void FollowMove(const PointerEvent& event) {
    const PointF32 travelled = event.position - GetInitialMouseEvent().position;
    if (std::abs(travelled.x - travelled.y) >= kThreshold) mScrubbing = true;

    const UI_BixStdEditNumber& control = GetControl();
    const PointF32 step = event.position - GetPreviousMouseEvent().position;
    const float delta =
        step.x * control.mHorizontalScrubFactor - step.y * control.mVerticalScrubFactor;
    if (mScrubbing && delta != 0) Scrub(delta, event.modKeys);
  }

  void Scrub(double delta, ModKeys modKeys) {
    GetControl().ScrubBy(delta, modKeys);
    GetControl().ContinueInteractiveChange(modKeys);
  }

  double mStartValue;
  int mStartDecimalPlaces;
  bool mScrubbing = false;
};

bool UI_BixStdEditNumber::CanScrubOn(const UI_Node* target, ModKeys modKeys) const {
  if (mField->IsDisabled()) return false;
  if (target == mLabel) return mUseScrubby;
  return modKeys == qelui::utility::kCommandKey && GetEntry().UI_Contains(target);
}

bool UI_BixStdEditNumber::UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (!event.IsPrimaryPress() || !CanScrubOn(target, event.modKeys)) return false;

  UI_GainKeyboardFocus(FocusReason::kClick);
  UI_NodeManager::Get().BeginInputCapture(
      qelcore::utility::MakeRef<BixStdEditNumberCapture>(*this, event));
  return true;
}

bool UI_BixStdEditNumber::UI_DoCursor(UI_Node* target, PointF32, ModKeys modKeys) {
  if (!CanScrubOn(target, modKeys) || (mEditPopup && target != mLabel)) return false;
  SetCursor(Cursor::kScrub);
  return true;
}

}  // namespace qelvesklumo::controls
