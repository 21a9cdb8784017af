#include <tests/support/ui/Ink.h>

#include <QImage>

#include <cstdlib>

namespace test_support {

QRect ChangedBounds(const QImage& before, const QImage& after) {
  constexpr int kClearDifference = 64;
  QRect bounds;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const int difference = qGray(before.pixel(x, y)) - qGray(after.pixel(x, y));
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

}  // namespace test_support
