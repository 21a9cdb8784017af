#pragma once

namespace qelui::ui {

enum class Cursor {
  kDefault = 0,
  kCrosshair = 3,
  kPointingHand = 17,
  kScrub = 18,
  kMove = 22,
  kPaint = 23,
};

// For UI_DoCursor, or for the pointer handler of a node whose UI_DoCursor answers true. The shape
// stays until the pointer reaches a place where no node chooses one.
void SetCursor(Cursor cursor);

}  // namespace qelui::ui
