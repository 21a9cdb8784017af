/*
 * Hands the commit to the focused node, leaving out the popup itself, which would recurse
 * endlessly.
 */
#include <qelui/ui/OS_PopupWindow.h>

#include <qelui/qt/Peer.h>

#include <QWidget>

namespace qelui::ui {

void OS_PopupWindow::UI_CommitEdit() {
  const auto focused = qt::NodeOf(UI_GetPlatformView()->focusWidget());
  if (focused && focused != this) focused->UI_CommitEdit();
}

}  // namespace qelui::ui
