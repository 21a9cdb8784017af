/*
 * Works out how far the contents of containers reach beyond their edges in one slice. Nodes are
 * taken in postorder, so a child's overhang is complete before its parent uses it. Positions must
 * still be relative to the parent, hence before finish_slice() changes them.
 */
#include <qelvesklumo/library/layout/solver/box.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

namespace tamrel::implementation {
namespace {

void cover_leading_edge(box_t parent, box_t child) {
  // A child at 3 with an overhang of 5 sticks out by 2.
  raise_to(parent.placed().overhang_m.first, child.placed().overhang_m.first - child.position());
}

void cover_trailing_edge(box_t parent, box_t child) {
  const distance_t reach = child.position() + child.length() + child.placed().overhang_m.second;
  raise_to(parent.placed().overhang_m.second, reach - parent.length());
}

void collect_overhang_sequential(box_t parent) {
  // Only the outermost child at each edge counts. There is one, as the caller has checked for
  // children.
  cover_leading_edge(parent, parent.children_from(side_t::leading)[0]);
  cover_trailing_edge(parent, parent.children_from(side_t::trailing)[0]);
}

void collect_overhang_parallel(box_t parent) {
  const side_pair_t border = parent.measured().border_m;
  // With a border of 4 the overhang does not fall below -4, however far inside the children lie.
  raise_to(parent.placed().overhang_m.first, -distance_t{border.first});
  raise_to(parent.placed().overhang_m.second, -distance_t{border.second});

  for (box_t child : parent.children()) {
    cover_leading_edge(parent, child);
    cover_trailing_edge(parent, child);
  }
}

}  // namespace

void collect_overhang(const forest_t& forest, slice_index_t slice) {
  for (view_proxy_t* node : forest.postorder()) {
    const box_t box(*node, slice);
    if (!box.has_children()) {
      box.placed().overhang_m = box.measured().overhang_m;
    } else if (box.is_sequential()) {
      collect_overhang_sequential(box);
    } else {
      collect_overhang_parallel(box);
    }
  }
}

}  // namespace tamrel::implementation
