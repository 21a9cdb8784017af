#include <qelvesklumo/library/layout/solver/guides.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

namespace tamrel::implementation {
namespace {

// Stops at the first child whose guides move: its length is about to change, and with it the place
// of those before it.
bool align_from_trailing_edge(box_t parent) {
  if (parent.guides(side_t::trailing).empty()) return false;

  guide_cursor_t cursor(parent, side_t::trailing);
  distance_t offset = parent.inset(side_t::trailing);
  for (box_t child : parent.children_from(side_t::trailing)) {
    const guide_match_t match = cursor.next(child);
    offset = match.offset(offset);
    if (match.follow_parent(offset)) return true;
    offset += child.natural_length() + child.spacing_before();
  }
  return false;
}

bool align_from_leading_edge(box_t parent) {
  if (parent.guides(side_t::leading).empty()) return false;

  bool moved = false;
  guide_cursor_t cursor(parent, side_t::leading);
  distance_t offset = parent.inset(side_t::leading);
  for (box_t child : parent.children()) {
    const guide_match_t match = cursor.next(child);
    offset = match.offset(offset + child.spacing_before());
    moved |= match.follow_parent(offset);
    offset += child.natural_length();
  }
  return moved;
}

// The forward guides wait for a round in which the reverse ones stand still.
bool align_sequential(box_t parent) {
  return align_from_trailing_edge(parent) || align_from_leading_edge(parent);
}

bool align_parallel(box_t parent) {
  bool moved = false;
  for (const side_t side : {side_t::leading, side_t::trailing}) {
    if (parent.guides(side).empty()) continue;
    for (box_t child : parent.children()) {
      moved |=
          parallel_match(parent, child, side).follow_parent(parallel_offset(parent, child, side));
    }
  }
  return moved;
}

}  // namespace

bool align_guides(const forest_t& forest, slice_index_t slice) {
  bool moved = false;
  for (view_proxy_t* node : forest.parents()) {
    const box_t parent(*node, slice);
    moved |= parent.is_sequential() ? align_sequential(parent) : align_parallel(parent);
  }
  return moved;
}

}  // namespace tamrel::implementation
