/*
 * Provides a control whose event hooks are functions that a test may set, and a helper that puts
 * it into a parent. An override passes its call to the matching function; if none is set, the
 * event is ignored or reported as not handled. Keys that onKey declines go on to the base class,
 * so the usual keyboard behaviour remains.
 */
#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>

#include <functional>
#include <string>
#include <vector>

namespace qelui::ui {

using Log = std::vector<std::string>;

// A control whose hooks a test supplies.
class Probe : public controls::UI_InteractiveControlView {
 public:
  std::function<bool(UI_Node* target, const MouseEvent&)> onMouse;
  std::function<bool(UI_Node* target, const KeyboardEvent&)> onKey;
  std::function<bool(PointF32, utility::ModKeys)> onCursor;
  std::function<void(TimerID)> onTimer;
  std::function<void(const RectF32&)> onSize;
  std::function<void(NodeChange)> onChange;

  bool UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) override {
    // Calling an empty std::function throws, so it is tested first.
    return onMouse && onMouse(target, event);
  }
  bool UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) override {
    return (onKey && onKey(target, event)) ||
           UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  bool UI_DoCursor(UI_Node*, PointF32 point, utility::ModKeys modKeys) override {
    return onCursor && onCursor(point, modKeys);
  }
  void UI_DoTimer(TimerID id) override {
    if (onTimer) onTimer(id);
  }
  // Reports a trigger as a value change, so that a test can count triggers through
  // NotifyWhenChanged.
  void Trigger(utility::ModKeys modKeys) override { SendValueChangedMessage(modKeys); }

 private:
  void UI_SizeChanged(const RectF32& area) override {
    if (onSize) onSize(area);
  }
  void UI_NodeChanged(NodeChange change) override {
    if (onChange) onChange(change);
  }
};

// A shown probe in `parent`.
inline boost::intrusive_ptr<Probe> AddProbe(UI_Container& parent, const RectF32& frame,
                                            std::string_view identifier = {}) {
  auto probe = qelcore::utility::MakeRef<Probe>();
  probe->UI_SetNodeID(identifier);
  probe->UI_SetLocalRectF(frame);
  probe->UI_Show(true);
  // Added last, so that the probe has its name, frame and visibility before it joins the parent.
  parent.ChildPushBack(probe);
  return probe;
}

}  // namespace qelui::ui
