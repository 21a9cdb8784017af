#pragma once

// Pictures as the toolkit draws them. An image belongs to the cache or supplier that made it and
// lives as long as that does; UI thread only.

#include <qelui/paint/Geometry.h>

class QPainter;

namespace qelui::paint {

enum class ImageFileType { kJPG = 0, kPNG = 1, kSVG = 2 };

// A picture, made by a SupplierInterface. Its size is in logical pixels, whatever its resolution.
class ImageInterface {
 public:
  virtual ~ImageInterface() = default;

  virtual PointI32 GetSize() const = 0;
  int GetWidth() const { return GetSize().x; }
  int GetHeight() const { return GetSize().y; }

  // Fills `rect` with the picture. Called by SurfaceInterface::DrawImage.
  virtual void Draw(QPainter& painter, const RectF32& rect) const = 0;
};

}  // namespace qelui::paint
