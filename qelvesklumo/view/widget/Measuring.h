#pragma once

#include <qelcore/config/Export.h>
#include <qelui/paint/Font.h>
#include <qelui/paint/Geometry.h>
#include <qelvesklumo/library/layout/extents.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>

#include <string_view>

// The arithmetic that the adapters' measure() operations share. Pixel counts are limited so that a
// few of them can be added without overflow, whatever a script asks for.

namespace qelvesklumo {

QELVESKLUMO_API int CeilToPixels(float length);

// For the layout engine's numbers, which may be anything that an int can hold.
inline int LimitPixels(int length) { return qelcore::geom::ToPixels(static_cast<float>(length)); }

// The toolkit's own typeface.
QELVESKLUMO_API qelui::paint::FontP GetUIFont(float size, std::u16string_view style = {});

// The room for `count` characters, which is taken to be that of twice as many zeros. The count is
// limited to 0..10,000.
QELVESKLUMO_API float GetSampleWidth(const qelui::paint::FontP& font, int count);
QELVESKLUMO_API int ConvertCharWidthToPixelWidth(int count, float fontSize);

// Rounded up.
QELVESKLUMO_API float MeasureStringWidth(std::u16string_view text, std::u16string_view fontName,
                                         std::u16string_view style, float size);

// A taller control that has no text of its own has its baseline where one of this height would.
QELVESKLUMO_API float GetDefaultStandardHeightForBaseline();

// Sets both lengths, rounded up.
QELVESKLUMO_API void SetLengths(tamrel::extents_t& extents, qelui::PointF32 size);

// All that the layout gave a widget. A negative position counts as 0.
QELVESKLUMO_API qelui::RectF32 GetPlacedRect(const tamrel::place_data_t& place);

// Grows the first slice to cover both, when their first guides coincide. Each must have a guide.
QELVESKLUMO_API void AlignSlices(tamrel::extents_t::slice_t& slice_one,
                                 const tamrel::extents_t::slice_t& slice_two);

}  // namespace qelvesklumo
