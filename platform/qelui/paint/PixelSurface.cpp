#include <qelui/paint/PixelSurface.h>

#include <qelui/qt/Conversions.h>

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

namespace qelui::paint {
namespace {

int LimitSide(int side) { return std::clamp(side, 0, PixelSurface::kLargestSide); }

// From the four bytes alpha, red, green and blue to a premultiplied pixel of Qt's.
QRgb ToPremultiplied(const std::uint8_t* argb) {
  const QRgb pixel = qFromBigEndian<quint32>(argb);
  return qAlpha(pixel) == 255 ? pixel : qPremultiply(pixel);
}

}  // namespace

PixelSurface::PixelSurface(int width, int height)
    : mImage(std::make_unique<QImage>(LimitSide(width), LimitSide(height),
                                      QImage::Format_ARGB32_Premultiplied)) {
  mImage->fill(Qt::transparent);
}

PixelSurface::~PixelSurface() = default;

PointI32 PixelSurface::GetSize() const { return {mImage->width(), mImage->height()}; }

void PixelSurface::WriteTile(const std::uint8_t* pixels, int width, int height,
                             std::ptrdiff_t rowBytes, PointI32 origin) {
  if (!pixels || width <= 0 || height <= 0) return;
  // In 64 bits, so that no corner of a tile can overflow.
  const std::int64_t left = std::max<std::int64_t>(origin.x, 0);
  const std::int64_t top = std::max<std::int64_t>(origin.y, 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{origin.x} + width, mImage->width());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{origin.y} + height, mImage->height());
  if (left >= right || top >= bottom) return;

  const std::int64_t skipped = left - origin.x;
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::uint8_t* source = pixels + (y - origin.y) * rowBytes + skipped * 4;
    auto* target = reinterpret_cast<QRgb*>(mImage->scanLine(static_cast<int>(y))) + left;
    for (std::int64_t x = left; x < right; ++x, source += 4)
      *target++ = ToPremultiplied(source);
  }
}

std::uint32_t PixelSurface::GetPixel(int x, int y) const {
  if (!mImage->valid(x, y)) return 0;
  return qUnpremultiply(mImage->pixel(x, y));
}

void PixelSurface::Draw(QPainter& painter, const RectF32& rect) const {
  painter.drawImage(qt::ToQt(rect), *mImage);
}

}  // namespace qelui::paint
