#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

namespace tamrel::implementation {
namespace {

// Stops at the first child whose guides move: its length is about to change, and with it the place
// of those before it.
bool align_from_trailing_edge(const container_t& parent) {
  if (parent.guides(trailing).empty()) return false;

  guide_cursor_t cursor(parent, trailing);
  distance_t offset = parent.inset_m[trailing];
  for (const box_t& child : reversed(parent.children_m)) {
    const guide_match_t match = cursor.next(child);
    offset = match.offset(offset);
    if (match.follow_parent(offset)) return true;
    offset += distance_t{child.natural_length_m} + child.spacing_before_m;
  }
  return false;
}

bool align_from_leading_edge(const container_t& parent) {
  if (parent.guides(leading).empty()) return false;

  bool moved = false;
  guide_cursor_t cursor(parent, leading);
  distance_t offset = parent.inset_m[leading];
  for (const box_t& child : parent.children_m) {
    const guide_match_t match = cursor.next(child);
    offset = match.offset(offset + child.spacing_before_m);
    moved |= match.follow_parent(offset);
    offset += child.natural_length_m;
  }
  return moved;
}

// The forward guides wait for a round in which the reverse ones stand still.
bool align_sequential(const container_t& parent) {
  return align_from_trailing_edge(parent) || align_from_leading_edge(parent);
}

bool align_parallel(const container_t& parent) {
  bool moved = false;
  for (const side_t side : {leading, trailing}) {
    if (parent.guides(side).empty()) continue;
    for (const box_t& child : parent.children_m) {
      moved |=
          parallel_match(parent, child, side).follow_parent(parallel_offset(parent, child, side));
    }
  }
  return moved;
}

}  // namespace

bool align_children(const container_t& parent) {
  return parent.is_sequential_m ? align_sequential(parent) : align_parallel(parent);
}

bool align_guides(box_tree_t& tree) {
  bool moved = false;
  for (const container_t& parent : tree.parents_m) {
    moved |= align_children(parent);
  }
  return moved;
}

}  // namespace tamrel::implementation
