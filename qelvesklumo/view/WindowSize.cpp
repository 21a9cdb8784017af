/*
 * Brings a requested window size into range in order: invalid sides, then the side limit, then the
 * area limit, reporting the first reduction per object.
 */
#include <qelvesklumo/view/WindowSize.h>

#include <qelcore/config/ErrorManager.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace qelvesklumo {
namespace {

std::string Pixels(qelui::PointF32 size) {
  return std::to_string(static_cast<long long>(std::ceil(size.x))) + " × " +
         std::to_string(static_cast<long long>(std::ceil(size.y)));
}

}  // namespace

qelui::PointF32 WindowSizeLimit::Fit(qelui::PointF32 size) {
  // NaN needs its own test, as std::max(NaN, 0) compares false and returns NaN.
  size = {std::isnan(size.x) ? 0 : std::max(size.x, 0.0F),
          std::isnan(size.y) ? 0 : std::max(size.y, 0.0F)};
  qelui::PointF32 fitted{std::min(size.x, kLongestSide), std::min(size.y, kLongestSide)};
  const double area = static_cast<double>(fitted.x) * fitted.y;
  if (area > kLargestArea) {
    // A request of 20000 × 5000 is already cut to 10000 × 5000 here, and sqrt(0.8) scales it to
    // 8944 × 4472; rounding down keeps the area within the limit.
    const double scale = std::sqrt(kLargestArea / area);
    fitted = {static_cast<float>(std::floor(fitted.x * scale)),
              static_cast<float>(std::floor(fitted.y * scale))};
  }
  if (fitted == size) return size;

  if (!std::exchange(mReported, true)) {
    qelcore::config::ReportError("A window of " + Pixels(size) +
                                 " pixels is larger than a window can be (10000 on a side, 40 "
                                 "million pixels in all), so it is made " +
                                 Pixels(fitted) + ".");
  }
  return fitted;
}

}  // namespace qelvesklumo
