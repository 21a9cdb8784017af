#pragma once

#include <qelui/paint/Image.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class QImage;

namespace qelui::paint {

// Pixels that a control keeps from one drawing to the next, and into which others write tiles of
// their own pixels. It starts transparent, and draws as an image of its size. UI thread only.
class PixelSurface final : public ImageInterface {
 public:
  // The longest side of a surface; a longer one is cut to it, and a negative one counts as 0.
  static constexpr int kLargestSide = 10000;

  PixelSurface(int width, int height);
  ~PixelSurface() override;
  PixelSurface(const PixelSurface&) = delete;
  PixelSurface& operator=(const PixelSurface&) = delete;

  PointI32 GetSize() const override;

  // Replaces the pixels under a tile of `width` x `height` whose top left corner lies at `origin`;
  // the part of the tile that lies outside the surface is left out. `pixels` holds the tile's rows,
  // `rowBytes` apart, each pixel as the four bytes alpha, red, green and blue, not premultiplied.
  // The bytes are only read, and only during the call.
  void WriteTile(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t rowBytes,
                 PointI32 origin);

  // The pixel at (x, y) as 0xAARRGGBB, not premultiplied; 0 outside the surface.
  std::uint32_t GetPixel(int x, int y) const;

  void Draw(QPainter& painter, const RectF32& rect) const override;

 private:
  std::unique_ptr<QImage> mImage;
};

}  // namespace qelui::paint
