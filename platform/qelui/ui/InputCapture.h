#pragma once

#include <qelui/ui/UI_Node.h>

#include <utility>

namespace qelui::ui {

// Follows one drag, wherever the pointer goes. Hand it to UI_NodeManager::BeginInputCapture from
// the handler of a press. The release of that button ends it. It is cancelled by Escape, by another
// capture, when the application is deactivated, and at the first event after its node was hidden or
// disabled.
class InputCapture : public qelcore::utility::RefCountedObject {
 public:
  InputCapture(UI_NodeSharedPtr node, const MouseEvent& press)
      : mNode(std::move(node)), mInitialEvent(press), mPreviousEvent(press) {}

  UI_Node* GetNode() const { return mNode.get(); }
  // The press as it was given.
  const MouseEvent& GetInitialMouseEvent() const { return mInitialEvent; }
  // The event before the one in hand; at first the press.
  const MouseEvent& GetPreviousMouseEvent() const { return mPreviousEvent; }
  bool IsCancelled() const { return mCancelled; }

 protected:
  // Each is called exactly once.
  virtual void OnBegin() {}
  virtual void OnEnd() {}

  // Every pointer event, in the node's coordinates. A change of the modifier keys comes as a move
  // to the same place. An event that is not consumed goes its usual way.
  virtual bool OnPointerEvent(const PointerEvent&) { return false; }
  // As UI_Node::UI_DoCursor. The cursor stays as it is unless this chooses another.
  virtual bool OnCursor(PointF32, utility::ModKeys) { return false; }
  // A timer of the node. Answers whether it was the capture's own.
  virtual bool OnTimer(TimerID) { return false; }

 private:
  friend class UI_NodeManager;

  UI_NodeSharedPtr mNode;
  MouseEvent mInitialEvent;
  MouseEvent mPreviousEvent;
  bool mCancelled = false;
};

// A capture that knows the class of its node.
template <typename Control>
class InputCaptureOf : public InputCapture {
 public:
  InputCaptureOf(Control& control, const MouseEvent& press) : InputCapture(&control, press) {}

  Control& GetControl() const { return static_cast<Control&>(*GetNode()); }
};

}  // namespace qelui::ui
