#include <qelvesklumo/library/layout/detail/passes.hpp>

namespace tamrel::implementation {
namespace {

void cover_leading_edge(box_t& parent, const box_t& child) {
  raise_to(parent.overhang_m.first, distance_t{child.overhang_m.first} - child.position_m);
}

void cover_trailing_edge(box_t& parent, const box_t& child) {
  const distance_t reach = distance_t{child.position_m} + child.length_m + child.overhang_m.second;
  raise_to(parent.overhang_m.second, reach - parent.length_m);
}

void collect_overhang_parallel(box_t& parent) {
  raise_to(parent.overhang_m.first, -distance_t{parent.border_m.first});
  raise_to(parent.overhang_m.second, -distance_t{parent.border_m.second});

  for (const box_t& child : parent.children_m) {
    cover_leading_edge(parent, child);
    cover_trailing_edge(parent, child);
  }
}

}  // namespace

void collect_overhang(box_tree_t& tree) {
  for (box_t* parent : reversed(tree.parents_m)) {
    if (parent->is_sequential_m) {
      cover_leading_edge(*parent, parent->children_m.front());
      cover_trailing_edge(*parent, parent->children_m.back());
    } else {
      collect_overhang_parallel(*parent);
    }
  }
}

}  // namespace tamrel::implementation
