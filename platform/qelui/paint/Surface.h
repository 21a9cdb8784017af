#pragma once

#include <qelcore/config/Export.h>
#include <qelui/paint/Color.h>
#include <qelui/paint/Geometry.h>

#include <cstddef>
#include <string_view>

class QPaintDevice;
class QPainter;

namespace qelui::paint {

class FontP;
class ImageInterface;
class PathP;
struct BrushP;
struct PenP;

// Which point of a text lies at the origin that it is drawn at.
enum class TextAlignment { kLeft = 0, kCenter = 1, kRight = 2 };

// What becomes of a text that is too wide: nothing; it loses the characters that do not fit whole;
// it ends in an ellipsis; or an ellipsis takes the place of its middle.
enum class TextTruncation { kNone = 0, kEnd = 1, kEndEllipsis = 2, kPathEllipsis = 3 };

// Draws on a Qt paint device, in logical pixels and antialiased. The device is opened by the first
// operation that needs it, so a surface that draws nothing costs next to nothing.
class QELVESKLUMO_API SurfaceInterface {
 public:
  explicit SurfaceInterface(QPaintDevice& device);
  SurfaceInterface(const SurfaceInterface&) = delete;
  SurfaceInterface& operator=(const SurfaceInterface&) = delete;
  ~SurfaceInterface();

  // The state is the clip and the transformation. Prefer SurfaceStateScope to calling these two.
  void SaveState();
  void RestoreState();

  void Transform(const ScaleMatrixT<float>& matrix);
  void ClipTo(const PathP& path);
  void ClipTo(const RectF32& rect);

  void FillRect(const RectF32& rect, const ColorRGBA& color);
  // The line lies inside `rect`.
  void StrokeRect(const RectF32& rect, const ColorRGBA& color, float width = 1);
  void Fill(const PathP& path, const BrushP& brush);
  void Stroke(const PathP& path, const PenP& pen);

  // Draws an image at its own size, with its top left corner on the device pixel nearest `origin`.
  void DrawImage(const ImageInterface& image, PointF32 origin, float opacity = 1);
  void DrawImage(const ImageInterface& image, const RectF32& rect, float opacity = 1);

  // Draws one line of plain text, in which a line break stands as a space. `origin` is on its
  // baseline.
  void DrawString(const ColorRGBA& color, const FontP& font, std::u16string_view text,
                  PointF32 origin, TextAlignment alignment = TextAlignment::kLeft,
                  float maximumWidth = 0, TextTruncation truncation = TextTruncation::kNone);

  // For drawing with Qt itself. Valid until Suspend; leave its clip and transformation as they are.
  QPainter& GetQPainter();

  // Closes the device so that a Qt widget can paint on it. The next operation opens it again, in
  // the state that it had.
  void Suspend();

 private:
  struct Impl;

  // Made in place by the first operation, so that a surface on which only a Qt widget paints does
  // no work, and a drawing allocates nothing for its state.
  Impl& Get();

  QPaintDevice& mDevice;
  Impl* mImpl = nullptr;  // In mImplSpace, once made.
  alignas(16) std::byte mImplSpace[384];
};

// Restores, when it ends, the state that a surface had when it began.
class SurfaceStateScope {
 public:
  explicit SurfaceStateScope(SurfaceInterface& surface) : mSurface(surface) { surface.SaveState(); }
  SurfaceStateScope(const SurfaceStateScope&) = delete;
  SurfaceStateScope& operator=(const SurfaceStateScope&) = delete;
  ~SurfaceStateScope() { mSurface.RestoreState(); }

 private:
  SurfaceInterface& mSurface;
};

}  // namespace qelui::paint
