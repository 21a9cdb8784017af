/*
 * Works out the font of a control's text from what has been set and, for the rest, from the theme,
 * and measures text with it. Fonts are made in GetFontOfSize, which keeps the last one. The font
 * setters report to the derived class through FontChanged.
 */
#include <qelui/controls/UI_TextControlBase.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelui::controls {

void UI_TextControlBase::SetFontSizeId(ui::TextSizeID id) {
  if (std::exchange(mFontSizeId, id) != id) FontChanged();
}

void UI_TextControlBase::SetFontSize(float size) {
  mFontSize = size > 0 ? std::optional(size) : std::nullopt;
  FontChanged();
}

void UI_TextControlBase::SetFontName(qelcore::UTF16String name) {
  if (name == mFontName) return;
  mFontName = std::move(name);
  FontChanged();
}

const qelcore::UTF16String& UI_TextControlBase::GetFontName() const {
  return mFontName.empty() ? ui::GetFontName(mFontSizeId) : mFontName;
}

void UI_TextControlBase::SetFontStyleName(qelcore::UTF16String style) {
  if (style == mFontStyleName) return;
  mFontStyleName = std::move(style);
  // GetFontOfSize compares only size and name, so without this it would go on returning the font
  // in the old style.
  mMadeFont.reset();
  FontChanged();
}

void UI_TextControlBase::SetMeasureCharacters(int count) {
  constexpr int kMostCharacters = 10'000;
  mMeasureCharacters = std::clamp(count, 0, kMostCharacters);
}

float UI_TextControlBase::GetTextBaselineExplicit(const paint::SupplierInterface*,
                                                  const RectF32& rect, float size) const {
  return GetFontBaseline(GetFontOfSize(size), rect);
}

paint::FontP UI_TextControlBase::GetFontOfSize(float size) const {
  // The theme's font name is compared as well, since the theme may change it.
  const qelcore::UTF16String& name = GetFontName();
  // Only one font is kept: asking for size 12, then 14, then 12 again makes three.
  if (!mMadeFont || mMadeFont->mSize != size || mMadeFont->mFont.GetName() != name) {
    mMadeFont.emplace(size, paint::FontP(name, mFontStyleName, size));
  }
  return mMadeFont->mFont;
}

float UI_TextControlBase::GetTextBaseline(float height) const {
  return GetTextBaselineExplicit(nullptr, {0, 0, 0, height}, GetFontSize());
}

float UI_TextControlBase::GetMeasuredWidth(std::span<const std::u16string_view> lines) const {
  const paint::FontP font = GetFont();
  if (mMeasureCharacters != 0) {
    // Here `lines` do not count: for 4 characters the width is that of four zeros, so it stays the
    // same while the text changes.
    return std::ceil(font.GetWidth(qelcore::UTF16String(mMeasureCharacters, u'0')));
  }
  float width = 0;
  for (const std::u16string_view line : lines) {
    width = std::max(width, font.GetWidth(line));
  }
  // No lines at all give 0.
  return std::ceil(width);
}

}  // namespace qelui::controls
