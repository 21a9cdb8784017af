#include <qelui/paint/ColorManagedPainting.h>

#include <qelui/qt/Conversions.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qelui::paint {
namespace {

// The largest picture that a colour management is asked for, on either side.
constexpr int kMaximumSide = 10000;

int ToDeviceLength(float length, qreal density) {
  const double pixels = std::ceil(static_cast<double>(length) * density);
  return pixels > 0 ? static_cast<int>(std::min<double>(pixels, kMaximumSide)) : 0;
}

}  // namespace

void PaintColorManagedImage(Painter* painter, const RectF32& rect, PointF32 windowOrigin,
                            const AbstractImage& image) {
  if (!painter || rect.IsEmpty()) return;
  QPainter& qpainter = painter->GetSurface().GetQPainter();
  const qreal density = qpainter.device()->devicePixelRatio();
  const int width = ToDeviceLength(rect.width, density);
  const int height = ToDeviceLength(rect.height, density);
  if (width == 0 || height == 0) return;

  ImageDestinationProfile profile;
  profile.mBounds = {static_cast<int>(std::floor(windowOrigin.x * density)),
                     static_cast<int>(std::floor(windowOrigin.y * density)), width, height};
  profile.mRegion = {0, 0, width, height};
  QImage pixels;
  image.Convert(profile, &pixels);
  if (pixels.isNull()) return;
  pixels.setDevicePixelRatio(density);
  qpainter.drawImage(qt::ToQt(rect), pixels);
}

void WriteColorPixel(const ColorRGBA& color, void* output) {
  const QColor qcolor = qt::ToQt(color);
  auto* argb = static_cast<std::uint8_t*>(output);
  argb[0] = static_cast<std::uint8_t>(qcolor.alpha());
  argb[1] = static_cast<std::uint8_t>(qcolor.red());
  argb[2] = static_cast<std::uint8_t>(qcolor.green());
  argb[3] = static_cast<std::uint8_t>(qcolor.blue());
}

void WriteGradientImage(const ImageDestinationProfile& profile, std::span<const ColorRGBA> colors,
                        void* output) {
  auto& image = *static_cast<QImage*>(output);
  const int width = std::clamp(profile.mRegion.width, 0, kMaximumSide);
  const int height = std::clamp(profile.mRegion.height, 0, kMaximumSide);
  if (colors.empty() || width == 0 || height == 0) {
    image = QImage();
    return;
  }
  image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  const bool across = width >= height;
  // From the centre of the first pixel to that of the last, which show the end colours as given.
  const QPointF start = across ? QPointF(0.5, 0) : QPointF(0, height - 0.5);
  const QPointF end = across ? QPointF(width - 0.5, 0) : QPointF(0, 0.5);
  QLinearGradient gradient(start, end);
  const auto last = static_cast<qreal>(std::max<std::size_t>(colors.size() - 1, 1));
  for (std::size_t index = 0; index < colors.size(); ++index) {
    gradient.setColorAt(colors.size() == 1 ? 0 : static_cast<qreal>(index) / last,
                        qt::ToQt(colors[index]));
  }
  if (colors.size() == 1) gradient.setColorAt(1, qt::ToQt(colors.front()));
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(image.rect(), gradient);
}

}  // namespace qelui::paint
