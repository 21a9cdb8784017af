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
  // A stop for each colour; or, where the colours outnumber the pixels, one for each pixel with the
  // colour that the even gradient has at its centre, which is all that the pixels can show. Qt
  // takes stops one at a time, each at a cost of those before it.
  const int side = across ? width : height;
  const std::size_t stops = std::min(colors.size(), static_cast<std::size_t>(side));
  QGradientStops positions;
  positions.reserve(static_cast<qsizetype>(std::max<std::size_t>(stops, 2)));
  const auto last = static_cast<double>(std::max<std::size_t>(stops - 1, 1));
  const auto lastColor = static_cast<double>(colors.size() - 1);
  for (std::size_t stop = 0; stop < stops; ++stop) {
    const double at = static_cast<double>(stop) / last;
    if (stops == colors.size()) {
      positions.append({at, qt::ToQt(colors[stop])});
      continue;
    }
    const double place = at * lastColor;
    const auto below = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    const auto part = static_cast<float>(place - static_cast<double>(below));
    const ColorRGBA& from = colors[below];
    const ColorRGBA& to = colors[below + 1];
    const auto mix = [part](float a, float b) { return a + (b - a) * part; };
    positions.append({at, qt::ToQt(ColorRGBA{mix(from.red, to.red), mix(from.green, to.green),
                                             mix(from.blue, to.blue), mix(from.alpha, to.alpha)})});
  }
  if (stops == 1) positions.append({1.0, positions.front().second});
  for (const QGradientStop& stop : positions) {
    gradient.setColorAt(stop.first, stop.second);
  }
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(image.rect(), gradient);
}

}  // namespace qelui::paint
