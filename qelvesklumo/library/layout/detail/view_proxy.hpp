#pragma once

#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <cstddef>

namespace tamrel::implementation {

// A node of the forest: what lasts from one layout to the next. What every layout writes and the
// placeables read comes first, on the node's first two cache lines (the widths on the first), so
// that a layout that only places touches little else of it.
struct alignas(64) view_proxy_t {
  view_proxy_t() = default;
  explicit view_proxy_t(const layout_attributes_t& attributes) : attributes_m(attributes) {}

  per_slice_t<int> natural_length_m{};  // As measured, or more if its children have needed more.
  poly_placeable_t* placeable_m = nullptr;
  place_data_t place_m;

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
};

// The natural lengths and the placed widths on the first line, the placed heights on the second.
// Neither type has a virtual base, so offsetof is exact for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(view_proxy_t, place_m) + sizeof(place_data_t::slice_t) <= 64);
static_assert(offsetof(view_proxy_t, place_m) + sizeof(place_data_t) <= 128);
#pragma GCC diagnostic pop

}  // namespace tamrel::implementation
