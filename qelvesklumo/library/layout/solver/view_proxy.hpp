#pragma once

#include <qelvesklumo/library/layout/layout_attributes.hpp>
#include <qelvesklumo/library/layout/place_data.hpp>
#include <qelvesklumo/library/layout/placeable_fwd.hpp>

#include <span>

namespace tamrel::implementation {

// A node's guides as its parent aligns them. A leaf fills only the list of the edge it is aligned
// to; a container's lists gather those of its children.
struct guide_lists_t {
  guide_set_t forward_m;  // Distances from the leading edge, nearest first.
  guide_set_t reverse_m;  // Distances from the trailing edge, nearest first.
};

// A node of the forest: the placeable's request, the solver's working state and the result.
struct view_proxy_t {
  layout_attributes_t attributes_m;
  poly_placeable_t* placeable_m = nullptr;
  bool is_twopass_m = false;
  place_data_t place_m;

  int spacing_before_m = 0;             // Along a row or column.
  per_slice_t<int> natural_length_m{};  // What it takes when it gets no share of extra length.
  per_slice_t<int> content_length_m{};  // What its children, gaps and insets need.
  per_slice_t<guide_lists_t> guide_lists_m;

  // Kept by forest_t.
  std::span<view_proxy_t* const> visible_children_m;
  bool visible_m = true;
  view_proxy_t* parent_m = nullptr;
  view_proxy_t* first_child_m = nullptr;
  view_proxy_t* last_child_m = nullptr;
  view_proxy_t* next_sibling_m = nullptr;
};

}  // namespace tamrel::implementation
