/*
 * Keeps a premultiplied image into which tiles of plain ARGB bytes are written. WriteTile clips a
 * tile to the image and hands each visible row to ConvertRow, which reorders the bytes, by fours
 * through ConvertRuns where SSE2 is available, and premultiplies only a row that is not wholly
 * opaque. GetPixel undoes the premultiplying.
 */
#include <qelui/paint/PixelSurface.h>

#include <qelui/qt/Conversions.h>

#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qelui::paint {
namespace {

int LimitSide(int side) { return std::clamp(side, 0, PixelSurface::kLargestSide); }

#if defined(__SSE2__)
// Four pixels at a time: the bytes of each are reversed, and their alphas gathered in `alphas`.
const std::uint8_t* ConvertRuns(const std::uint8_t* argb, QRgb*& target, std::int64_t& count,
                                __m128i& alphas) {
  for (; count >= 4; count -= 4, argb += 16, target += 4) {
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(argb));
    // Swaps the 16-bit halves of each pixel and then, on the next line, the two bytes in each
    // half: A R G B in memory becomes B G R A, which reads as 0xAARRGGBB on a little-endian
    // machine.
    pixels = _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xb1), 0xb1);
    pixels = _mm_or_si128(_mm_slli_epi16(pixels, 8), _mm_srli_epi16(pixels, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target), pixels);
    alphas = _mm_and_si128(alphas, pixels);
  }
  return argb;
}
#endif

// From `count` pixels of the four bytes alpha, red, green and blue to premultiplied pixels of
// Qt's. Opaque rows, the usual ones, take a single pass.
void ConvertRow(const std::uint8_t* argb, QRgb* target, std::int64_t count) {
  QRgb* const first = target;
  const std::int64_t total = count;
  QRgb alpha = 0xff000000u;
#if defined(__SSE2__)
  // Starts as all ones, so a row of fewer than four pixels leaves the test for opacity to the loop
  // below.
  __m128i alphas = _mm_set1_epi32(-1);
  argb = ConvertRuns(argb, target, count, alphas);
  alignas(16) QRgb gathered[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(gathered), alphas);
  alpha &= gathered[0] & gathered[1] & gathered[2] & gathered[3];
#endif
  for (; count > 0; --count, argb += 4) {
    const QRgb pixel = qFromBigEndian<quint32>(argb);
    *target++ = pixel;
    alpha &= pixel;
  }
  // The top byte is the AND of the row's alphas, so a single alpha of 0x80 among 0xff leaves 0x80
  // and sends the whole row through the second pass.
  if (alpha >> 24 == 0xff) return;
  for (std::int64_t x = 0; x < total; ++x)
    first[x] = qPremultiply(first[x]);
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

  // A tile at x = -3 has left = 0, so the first 3 pixels, 12 bytes, of each source row are passed
  // over.
  const std::int64_t skipped = left - origin.x;
  for (std::int64_t y = top; y < bottom; ++y) {
    const std::uint8_t* source = pixels + (y - origin.y) * rowBytes + skipped * 4;
    auto* target = reinterpret_cast<QRgb*>(mImage->scanLine(static_cast<int>(y))) + left;
    ConvertRow(source, target, right - left);
  }
}

std::uint32_t PixelSurface::GetPixel(int x, int y) const {
  if (!mImage->valid(x, y)) return 0;
  // Premultiplying rounds, so a translucent colour may differ slightly from the one written, and a
  // pixel of alpha 0 comes back as 0.
  return qUnpremultiply(mImage->pixel(x, y));
}

void PixelSurface::Draw(QPainter& painter, const RectF32& rect) const {
  painter.drawImage(qt::ToQt(rect), *mImage);
}

}  // namespace qelui::paint
