#pragma once

#include <qelcore/config/Export.h>
#include <qelui/paint/Geometry.h>

#include <memory>
#include <string_view>
#include <vector>

class QFont;

namespace qelui::paint {

class SupplierInterface;

// A font and its metrics, in logical pixels. Equal fonts share one record that remembers the widths
// it has measured, so making a font for a single measurement is cheap. UI thread only.
class QELVESKLUMO_API FontP {
 public:
  // `style` is empty, "Bold", "Italic" or "Bold Italic". `size` is the height of the em square; it
  // is rounded, and limited to what can be drawn.
  FontP(std::u16string_view name, std::u16string_view style, float size);

  // All suppliers draw with the same fonts, so `supplier` may be null.
  static FontP New(const SupplierInterface* supplier, std::u16string_view name,
                   std::u16string_view style, float size);

  // The name that the font was made with.
  std::u16string_view GetName() const;

  float GetAscent() const;
  float GetDescent() const;

  // The whole pixels that a line takes, and the offset of its baseline from its top.
  float GetLineHeight() const;
  float GetLineBaseline() const;

  // The width of `text` on one line, in which a line break stands as a space.
  float GetWidth(std::u16string_view text) const;

  // Splits `text` at its line breaks, and between words where a line would be wider than `width`.
  // The lines are views into `text`, without the white space that ends them; there is at least one.
  std::vector<std::u16string_view> Wrap(std::u16string_view text, float width) const;
  float GetWrappedHeight(std::u16string_view text, float width) const;

  const QFont& GetQFont() const;

 private:
  struct Record;

  std::shared_ptr<Record> mRecord;
};

}  // namespace qelui::paint

namespace qelui {

// The y coordinate of the baseline of one line that is centred vertically in `rect`, which is where
// Qt's own widgets put it. A line that is taller than `rect` starts at its top.
QELVESKLUMO_API float GetFontBaseline(const paint::FontP& font, const RectF32& rect);

}  // namespace qelui
