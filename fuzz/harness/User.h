#pragma once

#include <fuzz/harness/Input.h>

namespace qelui::ui {
class UI_Node;
}

namespace fuzz {

// Puts the window of `root` on the screen, active and painted, unless it is vast.
void ShowToUser(qelui::ui::UI_Node& root);

// Takes a step with the pointer or the keyboard, in the window of `root` or in a menu or popup that
// it has opened. Any other step is ignored.
void ActAsUser(qelui::ui::UI_Node& root, Step step);

}  // namespace fuzz
