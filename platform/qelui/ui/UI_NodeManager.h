#pragma once

#include <qelui/ui/InputCapture.h>

#include <vector>

namespace qelui::qt {
class InputRouter;
}

namespace qelui::ui {

class OS_Window;

// What all nodes share: the input capture, the mouse filters and the stack of modal windows.
class UI_NodeManager {
 public:
  static UI_NodeManager& Get();

  UI_NodeManager(const UI_NodeManager&) = delete;
  UI_NodeManager& operator=(const UI_NodeManager&) = delete;

  // Keeps `capture`, and with it its node, until it ends. Cancels the one that is running.
  void BeginInputCapture(boost::intrusive_ptr<InputCapture> capture);
  // Ends the running capture, if any. May be called from its hooks.
  void EndInputCapture(bool cancel);
  bool HasInputCapture() const { return mCapture != nullptr; }

  // Has the node under the pointer choose the cursor again.
  void DispatchCursorToMouseOverRootNode(utility::ModKeys modKeys);

  // Puts `window` on top of the stack, also if it is in it already. Nothing needs to pop it: the
  // stack does not keep it alive, and passes over it while it is hidden.
  void PushModalWindow(OS_Window* window);
  // The window that a new dialog or message box should belong to, or null.
  OS_Window* GetTopModalWindow() const;

  // Filters are asked in the order in which they were added, until one consumes the event. They do
  // not see what goes to an open menu.
  Connection AddMouseEventFilter(UI_Node& node);
  // The same for the keys, which filters see before the focused node and its ancestors.
  Connection AddKeyboardEventFilter(UI_Node& node);

 private:
  friend class UI_Node;
  friend class qt::InputRouter;

  UI_NodeManager() = default;

  // Each answers whether the event was consumed.
  bool OfferToCapture(PointerEvent event);
  bool OfferToFilters(UI_Node* target, const MouseEvent& event) const;
  bool OfferToKeyboardFilters(UI_Node* target, const KeyboardEvent& event) const;

  void ModKeysChanged(utility::ModKeys modKeys);
  void DeliverTimer(UI_Node& node, TimerID id);

  boost::intrusive_ptr<InputCapture> mCapture;
  std::vector<qelcore::utility::WeakPtr<OS_Window>> mModalWindows;
  ListenerList<UI_Node* /*target*/, const MouseEvent&, bool& /*consumed*/> mMouseFilters;
  ListenerList<UI_Node* /*target*/, const KeyboardEvent&, bool& /*consumed*/> mKeyboardFilters;
  // Global, as of the latest pointer event.
  PointF32 mPointerPosition;
};

}  // namespace qelui::ui
