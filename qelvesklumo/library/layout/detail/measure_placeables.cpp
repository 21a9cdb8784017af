#include <qelvesklumo/library/layout/detail/passes.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

namespace tamrel::implementation {
namespace {

// These zero a slice field by field: moving its guide list out and back would cost more than all
// the rest of the pass.
void reset(extents_t::slice_t& slice) {
  slice.length_m = 0;
  slice.overhang_m = slice.border_m = slice.aux_m = {};
  slice.guide_set_m.clear();
}

// The guides are left for the layout to compare with, unless a two-pass placeable may see them
// before they are stored again.
void reset(place_data_t::slice_t& slice, bool is_twopass) {
  slice.length_m = slice.position_m = 0;
  slice.overhang_m = {};
  if (is_twopass) slice.guide_set_m.clear();
}

}  // namespace

// The placeable measures into `scratch`, so that a measurement that has not changed is not copied.
per_slice_t<bool> measure_pass(view_proxy_t& node, extents_t& scratch) {
  for (extents_t::slice_t& slice : scratch.slice_m) {
    reset(slice);
  }
  node.placeable_m->measure(scratch);

  extents_t& extents = node.attributes_m.extents_m;
  // Mostly neither changes. Taken one by one, the slices are compared in fewer steps than a loop
  // over them takes.
  const auto take = [](extents_t::slice_t& kept, const extents_t::slice_t& measured) {
    if (measured == kept) return false;
    kept = measured;
    return true;
  };
  const per_slice_t<bool> changed{take(extents.horizontal(), scratch.horizontal()),
                                  take(extents.vertical(), scratch.vertical())};
  for (place_data_t::slice_t& slice : node.place_m.slice_m) {
    reset(slice, node.is_twopass_m);
  }
  node.natural_length_m = {};

  node.natural_length_m[horizontal_slice] = extents.width();
  node.place_m.width() = extents.width();
  node.place_m.horizontal().overhang_m = extents.horizontal().overhang_m;
  return changed;
}

bool measure_vertical_pass(view_proxy_t& node, extents_t& scratch) {
  extents_t& extents = node.attributes_m.extents_m;
  scratch = extents;
  poly_cast<placeable_twopass>(*node.placeable_m).measure_vertical(scratch, node.place_m);
  if (scratch.vertical() == extents.vertical()) return false;
  extents.vertical() = scratch.vertical();
  return true;
}

}  // namespace tamrel::implementation
