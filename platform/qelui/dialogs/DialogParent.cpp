/*
 * Tries three sources for a parent window in turn and takes the first that applies.
 */
#include <qelui/dialogs/DialogParent.h>

#include <qelui/ui/OS_Window.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QWidget>

namespace qelui::dialogs {

QWidget* GetDialogParent(const ui::UI_Node* node) {
  // A node without a platform view is treated like a null one.
  if (const QWidget* view = node ? node->UI_GetPlatformView() : nullptr) return view->window();
  if (const ui::OS_Window* modal = ui::UI_NodeManager::Get().GetTopModalWindow()) {
    return modal->UI_GetPlatformView();
  }
  return QApplication::activeWindow();
}

}  // namespace qelui::dialogs
