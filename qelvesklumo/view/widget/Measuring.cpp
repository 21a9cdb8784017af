/*
 * Measures text and moves lengths between the toolkit's floats and the layout engine's integers.
 * Sizes on their way to the engine pass through CeilToPixels, which rounds up so that a fraction
 * of a pixel still gets room.
 */
#include <qelvesklumo/view/widget/Measuring.h>

#include <qelcore/debug/Assert.h>
#include <qelui/skins/SkinGeneration.h>
#include <qelui/ui/Theme.h>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {

using qelui::paint::FontP;

int CeilToPixels(float length) { return qelcore::geom::ToPixels(std::ceil(length)); }

FontP GetUIFont(float size, std::u16string_view style) {
  return {qelui::ui::GetFontName(), style, size};
}

float GetSampleWidth(const FontP& font, int count) {
  // The clamp comes before the cast, as a negative int would become a huge size_t. A count of 3
  // measures six zeros, and -1 an empty string.
  const auto limited = static_cast<std::size_t>(std::clamp(count, 0, tamrel::max_sample_count));
  return font.GetWidth(std::u16string(2 * limited, u'0'));
}

int ConvertCharWidthToPixelWidth(int count, float fontSize) {
  return CeilToPixels(GetSampleWidth(GetUIFont(fontSize), count));
}

float MeasureStringWidth(std::u16string_view text, std::u16string_view fontName,
                         std::u16string_view style, float size) {
  return std::ceil(FontP(fontName, style, size).GetWidth(text));
}

float GetDefaultStandardHeightForBaseline() {
  return qelui::skins::IsRunningV7OrBeyond() ? 24 : 21;
}

void SetLengths(tamrel::extents_t& extents, qelui::PointF32 size) {
  extents.width() = CeilToPixels(size.x);
  extents.height() = CeilToPixels(size.y);
}

qelui::RectF32 GetPlacedRect(const tamrel::place_data_t& place) {
  return qelcore::geom::ToFloat(qelui::RectI32{std::max(place.left(), 0), std::max(place.top(), 0),
                                               place.width(), place.height()});
}

void AlignSlices(tamrel::extents_t::slice_t& slice_one,
                 const tamrel::extents_t::slice_t& slice_two) {
  QEL_ASSERT(!slice_one.guide_set_m.empty());
  QEL_ASSERT(!slice_two.guide_set_m.empty());
  // Calling front() on an empty set is undefined, so the slice is left alone even where the
  // assertion lets execution go on.
  if (slice_one.guide_set_m.empty() || slice_two.guide_set_m.empty()) return;

  int& guide = slice_one.guide_set_m.front();
  const int otherGuide = slice_two.guide_set_m.front();
  // Taken before the guide moves, since guide refers into slice_one. With length 20 and guide 14
  // against 24 and 12, the larger rest is 12, the guide stays 14 and the length becomes 26.
  const int beyond = std::max(slice_one.length_m - guide, slice_two.length_m - otherGuide);
  guide = std::max(guide, otherGuide);
  slice_one.length_m = guide + beyond;
}

}  // namespace qelvesklumo
