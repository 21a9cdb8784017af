#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>

namespace tamrel::implementation {
namespace {

void cover_leading_edge(box_t& parent, const box_t& child) {
  raise_to(parent.overhang_m.first, distance_t{child.overhang_m.first} - child.position_m);
}

void cover_trailing_edge(box_t& parent, const box_t& child) {
  const distance_t reach = distance_t{child.position_m} + child.length_m + child.overhang_m.second;
  raise_to(parent.overhang_m.second, reach - parent.length_m);
}

// Raising the overhang once to the farthest reach is the same as raising it to each in turn.
void collect_overhang_parallel(const container_t& container) {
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

// Each form of the pass has the whole of it inline.
template <bool stores_overhang>
[[gnu::flatten]] void collect_all(box_tree_t& tree) {
  for (const container_t& parent : reversed(tree.parents_m)) {
    // Its children and length are as the last layout left them, and so is what they reach.
    if (parent.kept_children_m) continue;
    if (tree.restarts_overhang_m) parent.box().overhang_m = parent.fresh_overhang_m;
    if (parent.is_sequential_m) {
      cover_leading_edge(parent.box(), parent.children_m.front());
      cover_trailing_edge(parent.box(), parent.children_m.back());
    } else {
      collect_overhang_parallel(parent);
    }
    if constexpr (stores_overhang) {
      const box_t& box = parent.box();
      box.node_m->place_m.slice_m[tree.slice_m].overhang_m = box.overhang_m;
    }
  }
}

}  // namespace

void collect_overhang(box_tree_t& tree) {
  if (tree.stores_places_as_laid_out()) {
    collect_all<true>(tree);
  } else {
    collect_all<false>(tree);
  }
}

}  // namespace tamrel::implementation
