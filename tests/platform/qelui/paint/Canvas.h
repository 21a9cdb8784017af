#pragma once

#include <qelui/paint/Painter.h>

#include <QImage>

namespace test_support {

// What `draw` leaves on a white surface of 100 by 40 logical pixels.
template <typename Draw>
QImage Drawn(Draw draw, int density = 1) {
  QImage image(QSize(100, 40) * density, QImage::Format_RGB32);
  image.setDevicePixelRatio(density);
  image.fill(Qt::white);
  {
    qelui::paint::Painter painter(image);
    draw(painter.GetSurface());
  }
  return image;
}

}  // namespace test_support
