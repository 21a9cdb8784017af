#pragma once

// The user's side of the toolkit's dialogs and context menus. Each of the first four is a script
// for the WhenModal of the dialog that is about to open, and first waits for the dialog to become
// active, as a window manager may take a moment to make it:
//
//   const WhenModal user(TypeFileName("notes.txt"));
//   dialog.RunModal();

#include <functional>
#include <string>

class QWidget;

namespace test_support {

using DialogScript = std::function<void(QWidget& dialog)>;

// Runs `script` in the dialog once it is active.
DialogScript InDialog(DialogScript script);

// Types over the file name of a file dialog, and presses Return.
DialogScript TypeFileName(std::string name);
// Types a code such as "#ff8000" into a colour dialog, and presses Return.
DialogScript TypeColour(std::string code);
// Clicks the button of a message box or another dialog that has `text`, ampersands doubled.
DialogScript ClickButton(std::string text);
// Presses a key, such as Return or Escape.
DialogScript PressInDialog(int key);

// Clicks the entry of `text` in the open menu, ampersands doubled, which opens a submenu or chooses
// the entry. Fails the test if there is no menu or no such entry.
void ClickMenuEntry(const std::string& text);

}  // namespace test_support
