#include <qelvesklumo/library/layout/detail/passes.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>

#include <cstddef>
#include <cstring>

namespace tamrel::implementation {
namespace {

// The numbers of a measured slice lie together, without padding, before its guides, so that they
// are zeroed and compared as one block rather than field by field.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t numbers_size = offsetof(extents_t::slice_t, aux_m) + sizeof(side_pair_t);
static_assert(offsetof(extents_t::slice_t, length_m) == 0);
static_assert(numbers_size == 7 * sizeof(int));
static_assert(offsetof(extents_t::slice_t, guide_set_m) >= numbers_size);
#pragma GCC diagnostic pop

// Moving the guide list out and back would cost more than all the rest of the pass.
void reset(extents_t::slice_t& slice) {
  std::memset(static_cast<void*>(&slice), 0, numbers_size);
  slice.guide_set_m.clear();
}

// Mostly nothing changes.
[[gnu::always_inline]] inline bool take(extents_t::slice_t& kept,
                                        const extents_t::slice_t& measured) {
  if (std::memcmp(&kept, &measured, numbers_size) == 0 &&
      kept.guide_set_m == measured.guide_set_m) {
    return false;
  }
  kept = measured;
  return true;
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
per_slice_t<bool> measure_pass(view_proxy_t& node, extents_t& scratch, remeasured_t& remeasured) {
  reset(scratch.horizontal());
  reset(scratch.vertical());
  node.placeable_m->measure(scratch);

  extents_t& extents = node.attributes_m.extents_m;
  const per_slice_t<bool> changed{take(extents.horizontal(), scratch.horizontal()),
                                  take(extents.vertical(), scratch.vertical())};
  for (const slice_index_t slice : {horizontal_slice, vertical_slice}) {
    if (changed[slice]) remeasured.mark(node, slice);
  }
  for (place_data_t::slice_t& slice : node.place_m.slice_m) {
    reset(slice, node.is_twopass_m);
  }

  node.natural_length_m = {extents.width(), 0};
  node.place_m.width() = extents.width();
  node.place_m.horizontal().overhang_m = extents.horizontal().overhang_m;
  return changed;
}

bool measure_vertical_pass(view_proxy_t& node, extents_t& scratch, remeasured_t& remeasured) {
  extents_t& extents = node.attributes_m.extents_m;
  scratch = extents;
  poly_cast<placeable_twopass>(*node.placeable_m).measure_vertical(scratch, node.place_m);
  if (scratch.vertical() == extents.vertical()) return false;
  extents.vertical() = scratch.vertical();
  remeasured.mark(node, vertical_slice);
  return true;
}

}  // namespace tamrel::implementation
