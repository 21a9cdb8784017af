#pragma once

#include <string_view>

namespace qelui::ui {
class UI_Node;
}

// Boxes with a message and a button or two. Each is modal over the window of `parent` (see
// GetDialogParent), runs a nested event loop until the user answers, and shows its title and
// message as plain text. Any callback may run meanwhile, also one that destroys `parent`; the box
// then goes too, as if it had been cancelled. A button's text marks its mnemonic with "&", as in
// "&Replace", and shows an ampersand as "&&".
namespace qelui::dialogs {

// Tells of a failure. Return, Escape and the button all dismiss it.
void SimpleErrorMessageBox(std::u16string_view title, std::u16string_view message,
                           const ui::UI_Node* parent, std::u16string_view buttonText);

// Asks whether to go on. Answers true if the user chose the confirming button, which is the
// default; Escape, closing the box and the other button cancel.
bool SimpleConfirmationBox(std::u16string_view title, std::u16string_view message,
                           const ui::UI_Node* parent, std::u16string_view confirmText,
                           std::u16string_view cancelText);

}  // namespace qelui::dialogs
