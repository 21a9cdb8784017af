#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/detail/distance.hpp>

#include <algorithm>

// The covering of overhangs, which layout() does for the containers whose children have none of
// their own, and collect_overhang() for the rest.

namespace tamrel::implementation {

inline void cover_leading_edge(box_t& parent, const box_t& child) {
  raise_to(parent.overhang_m.first, distance_t{child.overhang_m.first} - child.position_m);
}

inline void cover_trailing_edge(box_t& parent, const box_t& child) {
  const distance_t reach = distance_t{child.position_m} + child.length_m + child.overhang_m.second;
  raise_to(parent.overhang_m.second, reach - parent.length_m);
}

// Raising the overhang once to the farthest reach is the same as raising it to each in turn.
inline void cover_parallel(const container_t& container) {
  box_t& parent = container.box();
  // Less the border, which is the inset less the margin.
  distance_t before = container.margin_m.first - container.inset_m[leading];
  distance_t after =
      distance_t{parent.length_m} + container.margin_m.second - container.inset_m[trailing];
  for (const box_t& child : container.children_m) {
    const distance_t position = child.position_m;
    before = std::max(before, child.overhang_m.first - position);
    after = std::max(after, position + child.length_m + child.overhang_m.second);
  }
  raise_to(parent.overhang_m.first, before);
  raise_to(parent.overhang_m.second, after - parent.length_m);
}

// Grows the overhang of a container whose children are laid out to cover what they draw beyond
// its edges, from its `fresh_overhang_m` if it `restarts` and otherwise from what its box holds. In
// a tree that stores places as it lays them out, it writes the overhang into the container's node
// too, in `slice`.
template <bool stores_overhang>
[[gnu::always_inline]] inline void cover_children(const container_t& container, bool restarts,
                                                  slice_index_t slice) {
  box_t& parent = container.box();
  if (restarts) parent.overhang_m = container.fresh_overhang_m;
  if (container.is_sequential_m) {
    cover_leading_edge(parent, container.children_m.front());
    cover_trailing_edge(parent, container.children_m.back());
  } else {
    cover_parallel(container);
  }
  if constexpr (stores_overhang) {
    parent.node_m->place_m.slice_m[slice].overhang_m = parent.overhang_m;
  }
}

}  // namespace tamrel::implementation
