#pragma once

#include <qelui/controls/UI_Button.h>

#include <cstddef>
#include <span>

// How the arrow keys move a choice among buttons that exclude one another.
namespace qelui::qt {

// 1 for a press of Right or Down, -1 for one of Left or Up, and 0 for any other event.
int GetArrowStep(const ui::KeyboardEvent& event);

// Goes from `current` in the direction of `step`, round the ends, to the next button that is shown
// and enabled. Null if there is no other.
controls::UI_ButtonSharedPtr FindNeighbour(std::span<const controls::UI_ButtonSharedPtr> buttons,
                                           const controls::UI_Button& current, int step);

}  // namespace qelui::qt
