#include <tests/support/ui/PopupMenus.h>

#include <tests/support/ui/UserActions.h>

#include <QApplication>
#include <QListWidget>

#include <stdexcept>

namespace test_support {
namespace {

QListWidget& OpenList() {
  const QWidget* menu = OpenPopupMenu();
  auto* list = menu ? menu->findChild<QListWidget*>() : nullptr;
  if (!list) throw std::logic_error("No popup's menu is open.");
  return *list;
}

}  // namespace

QWidget* OpenPopupMenu() { return QApplication::activePopupWidget(); }

void ClickArrow(Target popup) {
  const QSizeF size = popup.Widget().size();
  Click(popup, {.at = qelui::PointF32{static_cast<float>(size.width() - 5),
                                      static_cast<float>(size.height() / 2)}});
}

std::vector<std::string> MenuRows() {
  const QListWidget& list = OpenList();
  std::vector<std::string> rows;
  for (int row = 0; row < list.count(); ++row) {
    if (list.isRowHidden(row)) continue;
    const std::string text = list.item(row)->text().toStdString();
    const bool enabled = list.item(row)->flags().testFlag(Qt::ItemIsEnabled);
    rows.push_back(text.empty() ? "-" : enabled ? text : '(' + text + ')');
  }
  return rows;
}

qelui::PointF32 MenuRowCenter(std::string_view text) {
  QListWidget& list = OpenList();
  const auto found = list.findItems(QString::fromUtf8(QByteArrayView(text)), Qt::MatchExactly);
  if (found.empty()) throw std::logic_error("The menu has no row \"" + std::string(text) + "\".");
  list.scrollToItem(found.front());
  const QPoint center =
      list.viewport()->mapTo(list.window(), list.visualItemRect(found.front()).center());
  return {static_cast<float>(center.x()), static_cast<float>(center.y())};
}

bool ChooseFrom(Target popup, std::string_view text) {
  ClickArrow(popup);
  if (!OpenPopupMenu()) return false;
  Click(*OpenPopupMenu(), {.at = MenuRowCenter(text)});
  return true;
}

std::vector<std::string> RowsOf(Target popup) {
  ClickArrow(popup);
  if (!OpenPopupMenu()) return {};
  std::vector<std::string> rows = MenuRows();
  PressKey(Qt::Key_Escape);
  return rows;
}

}  // namespace test_support
