#pragma once

#include <qelui/paint/Geometry.h>

namespace qelvesklumo {

// Keeps a window that a script sizes within what a screen and the memory behind it can hold: at
// most 10,000 pixels on a side and 40 million in all. Beyond that the window is the largest that
// fits, in the proportions that it asked for where it is too large in all, and the error manager
// hears of it the first time.
class WindowSizeLimit {
 public:
  static constexpr float kLongestSide = 10'000;
  static constexpr float kLargestArea = 40'000'000;

  qelui::PointF32 Fit(qelui::PointF32 size);

 private:
  bool mReported = false;
};

}  // namespace qelvesklumo
