#pragma once

class QWidget;

namespace qelui::ui {
class UI_Node;
}

namespace qelui::dialogs {

// The window that a dialog opened for `node` belongs to: that of the node, or else the top modal
// window, or else the active one. Null if there is none.
QWidget* GetDialogParent(const ui::UI_Node* node);

}  // namespace qelui::dialogs
