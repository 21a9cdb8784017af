/*
 * Fills in the default gaps and the setters that write several entries at once.
 */
#include <qelvesklumo/library/layout/layout_attributes.hpp>

#include <qelui/skins/SkinGeneration.h>

namespace tamrel {

layout_attributes_t::layout_attributes_t()
    : spacing_m{0, qelui::skins::IsRunningV7OrBeyond() ? 12 : 10} {}

void layout_attributes_t::set_margin(int margin) {
  for (slice_t& slice : slice_m) {
    slice.margin_m = {margin, margin};
  }
}

void layout_attributes_t::set_spacing(int gap) {
  // Entry 0, the gap before the first child, is kept, or becomes 0 if the list was empty.
  if (spacing_m.size() < 2) spacing_m.resize(2);
  spacing_m[1] = gap;
}

}  // namespace tamrel
