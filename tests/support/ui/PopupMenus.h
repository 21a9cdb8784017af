#pragma once

// The user's side of a UI_Popup's menu. Opening it does not block, so no WhenModal is needed.

#include <tests/support/ui/Target.h>

#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The widget called `identifier` in the active window, such as one in a popup's own window, once
// the window system has activated that. Throws if none shows up.
QWidget& InActiveWindow(const char* identifier);

// The open menu, or null.
QWidget* OpenPopupMenu();

// Clicks on the popup's arrow.
void ClickArrow(Target popup);

// The rows that the open menu shows: "-" for a separator, and in parentheses if disabled.
std::vector<std::string> MenuRows();

// The centre of the first row with `text`, which is scrolled into view, in the open menu's pixels.
// Throws if there is no such row.
qelui::PointF32 MenuRowCenter(std::string_view text);

// Opens the popup's menu and clicks on a row. Answers false if no menu has opened.
bool ChooseFrom(Target popup, std::string_view text);

// Opens the popup's menu, reads its rows and closes it.
std::vector<std::string> RowsOf(Target popup);

}  // namespace test_support
