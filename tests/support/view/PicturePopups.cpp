/*
 * Works a picture popup's list as a user would. ChooseRow opens the list with a click on the
 * arrow, reads the row names back through ListRows and clicks the centre of the row it finds.
 */
#include <tests/support/view/PicturePopups.h>

#include <tests/support/ui/PopupMenus.h>
#include <tests/support/ui/UserActions.h>

#include <QWidget>

#include <algorithm>
#include <stdexcept>

namespace test_support {

using qelvesklumo::controls::UI_PicturePopupListBox;

QWidget* OpenList(const UI_PicturePopupListBox& popup) {
  return popup.IsListOpen() ? popup.GetListBox().UI_GetPlatformView()->window() : nullptr;
}

std::vector<std::string> ListRows(const UI_PicturePopupListBox& popup) {
  std::vector<std::string> rows;
  const auto& list = popup.GetListBox();
  for (std::size_t row = 0; row < list.GetItemCount(); ++row) {
    rows.push_back(qelcore::string::UTF16to8(list.GetItemText(row)));
  }
  return rows;
}

bool ChooseRow(UI_PicturePopupListBox& popup, std::string_view name) {
  ClickArrow(popup);
  if (!OpenList(popup)) return false;
  const auto rows = ListRows(popup);
  // Names are compared whole and as UTF-8, and where two rows share a name the first is taken.
  const auto found = std::ranges::find(rows, name);
  if (found == rows.end()) throw std::logic_error("The list has no such row.");
  auto& list = popup.GetListBox();
  // ListRows keeps the list's order, so the distance from the start is the row's index.
  Click(list, {.at = list.GetItemRect(static_cast<std::size_t>(found - rows.begin())).Center()});
  return true;
}

}  // namespace test_support
