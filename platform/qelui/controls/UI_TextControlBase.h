#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelui/paint/Font.h>
#include <qelui/ui/Theme.h>

#include <optional>
#include <span>

namespace qelui::controls {

enum class ControlAlignment { kLeft = 0, kCenter = 1, kRight = 2 };

// The part of a control that chooses the font of its text. What has not been set is the theme's.
class QELVESKLUMO_API UI_TextControlBase {
 public:
  void SetFontSizeId(ui::TextSizeID id);

  // Holds over the size that the identifier gives. One that is not positive withdraws it.
  void SetFontSize(float size);
  float GetFontSize() const { return mFontSize ? *mFontSize : GetDefaultFontSize(); }

  void SetFontName(qelcore::UTF16String name);
  const qelcore::UTF16String& GetFontName() const;

  // Empty, "Bold", "Italic" or "Bold Italic".
  void SetFontStyleName(qelcore::UTF16String style);
  const qelcore::UTF16String& GetFontStyleName() const { return mFontStyleName; }

  paint::FontP GetFont() const { return GetFontOfSize(GetFontSize()); }

  // Has DoMeasure reserve the width of `count` digits, at most 10,000, in place of that of the
  // text.
  void SetMeasureCharacters(int count);
  int GetMeasureCharacters() const { return mMeasureCharacters; }

  // The y coordinate at which the control would draw its first line if it had the frame `rect` and
  // the font size `size`. This version centres one line.
  virtual float GetTextBaselineExplicit(const paint::SupplierInterface* supplier,
                                        const RectF32& rect, float size) const;

 protected:
  virtual ~UI_TextControlBase() = default;

  paint::FontP GetFontOfSize(float size) const;

  // GetTextBaselineExplicit for the control's own font, and a frame at (0, 0).
  float GetTextBaseline(float height) const;

  // That of the widest of `lines`, or of the digits that SetMeasureCharacters asked for.
  float GetMeasuredWidth(std::span<const std::u16string_view> lines) const;

  virtual float GetDefaultFontSize() const { return ui::GetFontSize(mFontSizeId); }
  // One of the setters above has changed what GetFont gives.
  virtual void FontChanged() = 0;

 private:
  ui::TextSizeID mFontSizeId = ui::kTextSizeDefault;
  std::optional<float> mFontSize;
  int mMeasureCharacters = 0;
  qelcore::UTF16String mFontName;
  qelcore::UTF16String mFontStyleName;

  // The font last made, which a control asks for again and again while it is measured and drawn.
  // Its name is the font's own, which all the controls share, rather than a copy of each one's.
  struct MadeFont {
    float mSize;
    paint::FontP mFont;
  };
  mutable std::optional<MadeFont> mMadeFont;
};

}  // namespace qelui::controls
