#pragma once

#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <cstddef>
#include <cstdint>

namespace tamrel::implementation {

// A node of the forest: what lasts from one layout to the next. What every layout writes and the
// placeables read comes first, on the node's first three cache lines, so that a layout touches
// little else of it. The natural lengths and the place but for its vertical guides are on the
// first: all that storing a slice mostly writes, and all that placing a node that reads nothing
// more of its place takes, since the forest lists the placeables apart. The measurements follow
// the placeable, so that measuring reads three lines.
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

// The natural lengths and the place up to the vertical guides on the first line, the measurements
// within the next two. No type here has a virtual base, so offsetof is exact for it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(place_data_t::slice_t, length_m) == 0);
static_assert(offsetof(place_data_t::slice_t, position_m) == sizeof(int));
static_assert(offsetof(view_proxy_t, place_m) + sizeof(place_data_t::slice_t) +
                  offsetof(place_data_t::slice_t, guide_set_m) <=
              64);
static_assert(offsetof(view_proxy_t, attributes_m) + offsetof(layout_attributes_t, extents_m) +
                  sizeof(extents_t) <=
              192);
#pragma GCC diagnostic pop

}  // namespace tamrel::implementation
