#pragma once

// The user's side of a picture popup's list, which opens in a window of its own.

#include <qelvesklumo/controls/UI_PicturePopupListBox.h>

#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace test_support {

// The window of the open list, or null.
QWidget* OpenList(const qelvesklumo::controls::UI_PicturePopupListBox& popup);

// The names of the list's rows.
std::vector<std::string> ListRows(const qelvesklumo::controls::UI_PicturePopupListBox& popup);

// Opens the list and clicks on the row of that name. Answers false if no list has opened; throws
// if there is no such row.
bool ChooseRow(qelvesklumo::controls::UI_PicturePopupListBox& popup, std::string_view name);

}  // namespace test_support
