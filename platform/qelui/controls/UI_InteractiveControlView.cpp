/*
 * Turns the steps of an edit into messages for the interactive listeners; FinishEdit then adds the
 * ordinary change message.
 */
#include <qelui/controls/UI_InteractiveControlView.h>

#include <cmath>

namespace qelui::controls {

void UI_InteractiveControlView::BeginInteractiveChange() {
  SendInteractiveChange({*this, InteractiveChange::kBegin});
}

void UI_InteractiveControlView::ContinueInteractiveChange(utility::ModKeys modKeys) {
  SendInteractiveChange({*this, InteractiveChange::kContinue, modKeys});
}

void UI_InteractiveControlView::FinishInteractiveChange() {
  SendInteractiveChange({*this, InteractiveChange::kFinish});
}

void UI_InteractiveControlView::CancelInteractiveChange() {
  SendInteractiveChange({*this, InteractiveChange::kCancel});
}

void UI_InteractiveControlView::SendInteractiveChange(
    const UI_InteractiveControlChangedMessage& message) {
  SendControlMessages(mInteractiveListeners, message);
}

void UI_InteractiveControlView::FinishEdit() {
  // A listener of the finish may drop the last other reference, and the change message still has
  // to go out from this object.
  const auto self = UI_Retain();
  FinishInteractiveChange();
  FinishedUserChange();
}

int UI_InteractiveControlView::TakeWheelNotches(const ui::PointerEvent& event) {
  float notches = 0;
  // With 0.75 left over, a delta of 0.5 makes 1.25: one notch is returned and 0.25 stays.
  mWheelRemainder = std::modf(mWheelRemainder + event.GetMouseWheelDelta(), &notches);
  return static_cast<int>(notches);
}

}  // namespace qelui::controls
