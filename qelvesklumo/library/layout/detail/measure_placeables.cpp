#include <qelvesklumo/library/layout/detail/passes.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <utility>

namespace tamrel::implementation {
namespace {

// Zeroes a slice of extents or place data, keeping the storage of its guides.
template <class Slice>
void reset(Slice& slice) {
  slice.guide_set_m.clear();
  slice = {.guide_set_m = std::move(slice.guide_set_m)};
}

// The solver starts from the size that the placeable asked for.
void seed_from_measurement(view_proxy_t& node, slice_index_t slice) {
  const extents_t::slice_t& measured = node.attributes_m.extents_m.slice_m[slice];
  place_data_t::slice_t& placed = node.place_m.slice_m[slice];

  node.natural_length_m[slice] = measured.length_m;
  placed.length_m = measured.length_m;
  placed.overhang_m = measured.overhang_m;
  placed.guide_set_m = measured.guide_set_m;
}

}  // namespace

void measure_pass(view_proxy_t& node) {
  extents_t& extents = node.attributes_m.extents_m;
  for (extents_t::slice_t& slice : extents.slice_m) {
    reset(slice);
  }
  for (place_data_t::slice_t& slice : node.place_m.slice_m) {
    reset(slice);
  }
  node.natural_length_m = {};

  node.placeable_m->measure(extents);
  seed_from_measurement(node, horizontal_slice);
}

void measure_vertical_pass(view_proxy_t& node, extents_t& scratch) {
  if (node.is_twopass_m) {
    extents_t& extents = node.attributes_m.extents_m;
    scratch = extents;
    poly_cast<placeable_twopass>(*node.placeable_m).measure_vertical(scratch, node.place_m);
    extents.vertical() = scratch.vertical();
  }
  seed_from_measurement(node, vertical_slice);
}

}  // namespace tamrel::implementation
