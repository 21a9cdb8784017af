#pragma once

#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <cstddef>

namespace tamrel::implementation {

// A node of the forest: what lasts from one layout to the next.
struct view_proxy_t {
  layout_attributes_t attributes_m;
  poly_placeable_t* placeable_m = nullptr;
  bool is_twopass_m = false;
  per_slice_t<int> natural_length_m{};  // As measured, or more if its children have needed more.
  place_data_t place_m;

  // Kept by forest_t.
  bool visible_m = true;
  std::size_t visible_child_count_m = 0;
  view_proxy_t* parent_m = nullptr;
  view_proxy_t* first_child_m = nullptr;
  view_proxy_t* last_child_m = nullptr;
  view_proxy_t* next_sibling_m = nullptr;
};

}  // namespace tamrel::implementation
