#pragma once

#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <cstddef>
#include <cstdint>

namespace tamrel::implementation {

// A node of the forest: what lasts from one layout to the next. What every layout writes and the
// placeables read comes first, on the node's first two cache lines, so that a layout that only
// places touches little else of it. The natural lengths, the placed widths and the placed height
// and top are on the first: all that storing the widths writes, and all that placing a node that
// reads nothing more of its place takes, since the forest lists the placeables apart.
struct alignas(64) view_proxy_t {
  view_proxy_t() = default;
  explicit view_proxy_t(const layout_attributes_t& attributes) : attributes_m(attributes) {}

  per_slice_t<int> natural_length_m{};  // As measured, or more if its children have needed more.
  place_data_t place_m;
  poly_placeable_t* placeable_m = nullptr;

  // Kept by forest_t.
  std::size_t visible_child_count_m = 0;
  bool visible_m = true;

  bool is_twopass_m = false;
  // Whether each slice's measurement changed since the solver's boxes last read it.
  per_slice_t<bool> remeasured_m{};
  layout_attributes_t attributes_m;

  // Kept by forest_t.
  view_proxy_t* parent_m = nullptr;
  view_proxy_t* first_child_m = nullptr;
  view_proxy_t* last_child_m = nullptr;
  view_proxy_t* next_sibling_m = nullptr;

  // Kept by build_boxes(): where its box lies in each slice's tree, as last built.
  per_slice_t<std::uint32_t> box_index_m{};
};

// The natural lengths, the placed widths, and the height and top, on the first line; the rest of
// the placed heights on the second. Neither type has a virtual base, so offsetof is exact for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(place_data_t::slice_t, length_m) == 0);
static_assert(offsetof(place_data_t::slice_t, position_m) == sizeof(int));
static_assert(offsetof(view_proxy_t, place_m) + sizeof(place_data_t::slice_t) + 2 * sizeof(int) <=
              64);
static_assert(offsetof(view_proxy_t, place_m) + sizeof(place_data_t) <= 128);
#pragma GCC diagnostic pop

}  // namespace tamrel::implementation
