#pragma once

#include <qelui/ui/UI_NodeManager.h>

namespace qelui::ui {

// As a member of `node`, has its UI_DoPreMouseEvent called for as long as it lives.
class AddAndRemoveMouseEventFilterNode {
 public:
  explicit AddAndRemoveMouseEventFilterNode(UI_Node& node)
      : mConnection(UI_NodeManager::Get().AddMouseEventFilter(node)) {}

 private:
  ScopedConnection mConnection;
};

// As a member of `node`, has its UI_DoPreKeyboardEvent called for as long as it lives.
class AddAndRemoveKeyboardEventFilterNode {
 public:
  explicit AddAndRemoveKeyboardEventFilterNode(UI_Node& node)
      : mConnection(UI_NodeManager::Get().AddKeyboardEventFilter(node)) {}

 private:
  ScopedConnection mConnection;
};

}  // namespace qelui::ui
