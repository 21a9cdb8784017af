#pragma once

#include <qelcore/utility/StrictCast.h>
#include <qelui/ui/PointerEvent.h>
#include <qelui/utility/ModKeys.h>

#include <functional>

namespace qelui::controls {

class UI_ControlView;

// Tells a listener that the user did something to a control; the new value is read from the
// control. The message lasts for the delivery, and the control at least as long.
class UI_ControlMessage {
 public:
  explicit UI_ControlMessage(UI_ControlView& control, utility::ModKeys modKeys = {})
      : mControl(&control), mModKeys(modKeys) {}
  virtual ~UI_ControlMessage() = default;

  UI_ControlView* GetControl() const { return mControl; }

  // Throws the core error "Invalid type conversion." if the sender is of another class.
  template <typename Control>
  Control& GetControlAs() const {
    return qelcore::utility::StrictCast<Control>(mControl);
  }

  // The keys that the user held.
  utility::ModKeys GetModKeys() const { return mModKeys; }

 private:
  UI_ControlView* mControl;
  utility::ModKeys mModKeys;
};

using UI_ControlChangedMessage = UI_ControlMessage;
using UI_ButtonChangedMessage = UI_ControlMessage;

enum class InteractiveChange { kBegin = 0, kContinue = 1, kFinish = 2, kCancel = 3 };

// One step of an edit that takes time, such as a drag or typing.
class UI_InteractiveControlChangedMessage : public UI_ControlMessage {
 public:
  UI_InteractiveControlChangedMessage(UI_ControlView& control, InteractiveChange change,
                                      utility::ModKeys modKeys = {})
      : UI_ControlMessage(control, modKeys), mChange(change) {}

  InteractiveChange GetChangeMessage() const { return mChange; }

 private:
  InteractiveChange mChange;
};

// The pointer has come over a control, or with PointerAction::kLeave has left it.
class UI_HoverMessage : public UI_ControlMessage {
 public:
  UI_HoverMessage(UI_ControlView& control, const ui::PointerEvent& event)
      : UI_ControlMessage(control, event.GetModKey()), mAction(event.GetAction()) {}

  bool IsAction(ui::PointerAction action) const { return mAction == action; }

 private:
  ui::PointerAction mAction;
};

using ChangeListener = std::function<void(const UI_ControlMessage&)>;
using InteractiveChangeListener = std::function<void(const UI_InteractiveControlChangedMessage&)>;
using HoverListener = std::function<void(const UI_HoverMessage&)>;

}  // namespace qelui::controls
