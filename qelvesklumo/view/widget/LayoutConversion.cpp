/*
 * Layout measurements are copied between tamrel's types and the toolkit's, one slice per axis.
 * Extents convert both ways, placements only towards the toolkit.
 */
#include <qelvesklumo/view/widget/LayoutConversion.h>

namespace qelvesklumo {

using qelui::ui::LayoutExtents;
using qelui::ui::LayoutPlaceData;

LayoutExtents Create(const tamrel::extents_t& extents) {
  // Values are matched to fields by position, so the order must follow the slice type's own
  // declaration. The guides are copied as a range, which gives the result its own set.
  const auto convert = [](const tamrel::extents_t::slice_t& slice) -> LayoutExtents::Slice {
    return {slice.length_m,
            slice.overhang_m,
            slice.border_m,
            slice.aux_m,
            {slice.guide_set_m.begin(), slice.guide_set_m.end()}};
  };
  return {convert(extents.horizontal()), convert(extents.vertical())};
}

tamrel::extents_t Convert(const LayoutExtents& extents) {
  const auto convert = [](const LayoutExtents::Slice& slice) -> tamrel::extents_t::slice_t {
    return {slice.length, slice.overhang, slice.border, slice.aux,
            tamrel::guide_set_t(slice.guides.begin(), slice.guides.end())};
  };
  return {{convert(extents.horizontal), convert(extents.vertical)}};
}

LayoutPlaceData Convert(const tamrel::place_data_t& place) {
  // Unlike extents, a placement carries a position and passes on neither border nor aux.
  const auto convert = [](const tamrel::place_data_t::slice_t& slice) -> LayoutPlaceData::Slice {
    return {slice.length_m,
            slice.position_m,
            slice.overhang_m,
            {slice.guide_set_m.begin(), slice.guide_set_m.end()}};
  };
  return {convert(place.horizontal()), convert(place.vertical())};
}

}  // namespace qelvesklumo
