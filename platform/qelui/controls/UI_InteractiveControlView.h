#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A control whose edits take time. It usually reports one as a begin, any number of continues, and
// a finish or a cancel; but a step may come alone, as a turn of the wheel does.
class QELVESKLUMO_API UI_InteractiveControlView : public UI_ControlView {
 public:
  UI_InteractiveControlView() = default;

  template <std::invocable<const UI_InteractiveControlChangedMessage&> Listener>
  ui::Connection NotifyWhenChangedInteractively(Listener listener) {
    return mInteractiveListeners.Add(std::move(listener));
  }

  // Each sends its step before it returns.
  void BeginInteractiveChange();
  void ContinueInteractiveChange(utility::ModKeys modKeys = {});
  void FinishInteractiveChange();
  void CancelInteractiveChange();

  // Tells the listeners of NotifyWhenChanged that an edit is complete.
  void FinishedUserChange() { SendValueChangedMessage(); }

 protected:
  explicit UI_InteractiveControlView(qt::PeerFactory makePeer) : UI_ControlView(makePeer) {}

  // For a control whose messages say more.
  void SendInteractiveChange(const UI_InteractiveControlChangedMessage& message);

  // One whole edit: a begin, `change`, a continue, a finish and the change message.
  template <typename Change>
  void EditAtOnce(utility::ModKeys modKeys, Change change) {
    const auto self = UI_Retain();
    BeginInteractiveChange();
    change();
    ContinueInteractiveChange(modKeys);
    FinishEdit();
  }

  // Sends the finish, and then the change message.
  void FinishEdit();

  // The whole notches by which the wheel has turned. A touchpad's fractions add up between calls.
  int TakeWheelNotches(const ui::PointerEvent& event);

 private:
  ui::ListenerList<const UI_InteractiveControlChangedMessage&> mInteractiveListeners;
  float mWheelRemainder = 0;
};

}  // namespace qelui::controls
