/*
 * Opens a popup's menu with a click on its arrow, and then reads or clicks the rows of the list
 * view inside the open drop-down. The open menu is looked up afresh for each step, so nothing is
 * remembered between calls.
 */
#include <tests/support/ui/PopupMenus.h>

#include <qelui/controls/ItemModel.h>
#include <qelui/qt/DropDown.h>
#include <tests/support/ui/UserActions.h>

#include <QApplication>
#include <QListView>

#include <stdexcept>

namespace test_support {
namespace {

QListView& OpenList() {
  const QWidget* menu = OpenPopupMenu();
  auto* list = menu ? menu->findChild<QListView*>() : nullptr;
  if (!list) throw std::logic_error("No popup's menu is open.");
  return *list;
}

}  // namespace

QWidget& InActiveWindow(const char* identifier) {
  const auto find = [identifier] {
    QWidget* window = QApplication::activeWindow();
    return window ? window->findChild<QWidget*>(identifier) : nullptr;
  };
  // The window and its child are searched again on each poll, because activation arrives as an
  // event.
  if (!WaitUntil([&] { return find() != nullptr; })) {
    throw std::runtime_error(std::string("No active window shows ") + identifier + '.');
  }
  return *find();
}

QWidget* OpenPopupMenu() { return qelui::qt::GetOpenDropDown(); }

void ClickArrow(Target popup) {
  // Five pixels in from the right edge, at half the height: a popup of 100 by 20 is clicked at 95,
  // 10.
  const QSizeF size = popup.Widget().size();
  Click(popup, {.at = qelui::PointF32{static_cast<float>(size.width() - 5),
                                      static_cast<float>(size.height() / 2)}});
}

std::vector<std::string> MenuRows() {
  const QListView& list = OpenList();
  std::vector<std::string> rows;
  for (int row = 0; row < list.model()->rowCount(); ++row) {
    // Because hidden rows are left out, a position in the result need not be the row's number in
    // the model.
    if (list.isRowHidden(row)) continue;
    const QModelIndex index = list.model()->index(row, 0);
    const std::string text = index.data().toString().toStdString();
    const bool enabled = index.flags().testFlag(Qt::ItemIsEnabled);
    // The empty text is tested first, so a disabled separator reads "-" and not "()".
    rows.push_back(text.empty() ? "-" : enabled ? text : '(' + text + ')');
  }
  return rows;
}

qelui::PointF32 MenuRowCenter(std::string_view text) {
  QListView& list = OpenList();
  const QModelIndexList found =
      list.model()->match(list.model()->index(0, 0), Qt::DisplayRole,
                          QString::fromUtf8(QByteArrayView(text)), 1, Qt::MatchExactly);
  if (found.empty()) throw std::logic_error("The menu has no row \"" + std::string(text) + "\".");
  // Must come before visualRect, whose answer depends on the scroll position.
  list.scrollTo(found.front());
  const QPoint center =
      list.viewport()->mapTo(list.window(), list.visualRect(found.front()).center());
  return {static_cast<float>(center.x()), static_cast<float>(center.y())};
}

// A missing row is not answered with false: MenuRowCenter throws, and the menu stays open.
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
  // The key goes to the open popup, which takes keys ahead of the focused window.
  PressKey(Qt::Key_Escape);
  return rows;
}

}  // namespace test_support
