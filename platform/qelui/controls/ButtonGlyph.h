#pragma once

#include <qelui/paint/Color.h>
#include <qelui/paint/Image.h>

namespace qelui::controls {

// The small pictures that some buttons draw themselves, in one colour, where no picture is given.
enum class ButtonGlyph {
  kTriangleClosed,  // Points right.
  kTriangleOpen,    // Points down.
  kChainLinked,
  kChainBroken,
  kLockClosed,
  kLockOpen,
};

// A glyph as a picture of 16 by 16 logical pixels. It is a value: a control keeps one, and changes
// it for its state and its palette before it draws.
class GlyphImage final : public paint::ImageInterface {
 public:
  static constexpr int kSide = 16;

  explicit GlyphImage(ButtonGlyph glyph = ButtonGlyph::kTriangleClosed, paint::ColorRGBA color = {})
      : mGlyph(glyph), mColor(color) {}

  void Set(ButtonGlyph glyph, paint::ColorRGBA color) {
    mGlyph = glyph;
    mColor = color;
  }
  ButtonGlyph GetGlyph() const { return mGlyph; }

  PointI32 GetSize() const override { return {kSide, kSide}; }
  void Draw(QPainter& painter, const RectF32& rect) const override;

 private:
  ButtonGlyph mGlyph;
  paint::ColorRGBA mColor;
};

}  // namespace qelui::controls
