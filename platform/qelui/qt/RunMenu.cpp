/*
 * Runs a menu and copies the chosen action's data before deleting the menu, which may own that
 * action.
 */
#include <qelui/qt/RunMenu.h>

#include <QAction>
#include <QMenu>
#include <QPointer>

namespace qelui::qt {

QVariant RunMenu(QMenu* menu, QPoint position) {
  const QPointer<QMenu> alive = menu;
  const QPointer<QAction> chosen = menu->exec(position);
  const QVariant data = chosen ? chosen->data() : QVariant();
  delete alive.data();
  return data;
}

}  // namespace qelui::qt
