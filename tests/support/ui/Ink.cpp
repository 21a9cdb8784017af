/*
 * Finds where two pictures differ by comparing the grey value of each pixel. Ink is the special
 * case in which the first picture is plain white. The bounds come out in image pixels, and a
 * separate step turns them into logical pixels.
 */
#include <tests/support/ui/Ink.h>

#include <QImage>

#include <cmath>
#include <cstdlib>

namespace test_support {

QRect ChangedBounds(const QImage& before, const QImage& after) {
  constexpr int kClearDifference = 64;
  QRect bounds;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const int difference = qGray(before.pixel(x, y)) - qGray(after.pixel(x, y));
      // Against white, which is 255, a pixel counts from grey 191 down, so faint antialiasing is
      // left out.
      if (std::abs(difference) >= kClearDifference) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

QRect InkBounds(const QImage& image) {
  QImage blank(image.size(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  return ChangedBounds(blank, image);
}

QRect ToLogical(const QRect& bounds, const QImage& image) {
  if (bounds.isNull()) return bounds;
  const double ratio = image.devicePixelRatio();
  const auto down = [ratio](int pixels) { return static_cast<int>(std::floor(pixels / ratio)); };
  // QRect's right and bottom are inclusive, hence the +1 and -1. At ratio 2, pixels 3 to 6 become
  // 1 to 3: 3 / 2 rounds down to 1, and 7 / 2 rounds up to 4, less 1.
  const auto up = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
  return QRect(QPoint(down(bounds.left()), down(bounds.top())),
               QPoint(up(bounds.right() + 1) - 1, up(bounds.bottom() + 1) - 1));
}

}  // namespace test_support
