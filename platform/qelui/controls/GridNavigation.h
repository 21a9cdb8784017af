#pragma once

#include <qelui/ui/KeyboardEvent.h>

#include <optional>

namespace qelui::controls {

// The cell of a square grid, `columns` wide and numbered row by row, to which an arrow key moves
// from `cell`: its neighbour, or `cell` itself at an edge. None for any other key.
std::optional<int> GetGridNeighbour(int cell, int columns, ui::KeyboardCode key);

}  // namespace qelui::controls
