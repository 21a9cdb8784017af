/*
 * Splits the cell into row and column, steps one of them and clamps both to the grid.
 */
#include <qelui/controls/GridNavigation.h>

#include <algorithm>

namespace qelui::controls {

std::optional<int> GetGridNeighbour(int cell, int columns, ui::KeyboardCode key) {
  using enum ui::KeyboardCode;
  int row = cell / columns;
  int column = cell % columns;
  switch (key) {
    case kLeft: --column; break;
    case kRight: ++column; break;
    case kUp: --row; break;
    case kDown: ++row; break;
    default: return std::nullopt;
  }
  // With 4 columns, right from cell 7 gives column 4, clamped to 3: cell 7 again, not 8.
  return std::clamp(row, 0, columns - 1) * columns + std::clamp(column, 0, columns - 1);
}

}  // namespace qelui::controls
