#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/extents.hpp>

#include <algorithm>
#include <cstddef>
#include <span>

namespace tamrel::implementation {

// A child's shared guides from one side, and the entries of its parent's list that they align with.
class guide_match_t {
 public:
  // The first of `parent_guides` is the one for the child's first guide.
  guide_match_t(const box_t& child, side_t side, std::span<int> parent_guides)
      : own_m(child.guides(side).first(child.shared_guide_count(side))),
        parents_m(parent_guides),
        is_leaf_m(child.is_leaf_m) {}

  std::size_t size() const { return own_m.size(); }

  // How far the child is from its parent's edge if it could be as near as `nearest`. A leaf moves
  // until its first guide is on its parent's; a container stays, and moves its guides instead.
  distance_t offset(distance_t nearest) const {
    return is_leaf_m && !own_m.empty() ? distance_t{parents_m[0]} - own_m[0] : nearest;
  }

  // Pushes the parent's guides out to where the child's are when it stands at `offset`.
  void push_parent(distance_t offset) const {
    for (std::size_t i = 0; i != size(); ++i) {
      raise_to(parents_m[i], own_m[i] + offset);
    }
  }

  // Moves the guides of the child, standing at `offset`, onto the parent's. True if any moved.
  bool follow_parent(distance_t offset) const {
    bool moved = false;
    for (std::size_t i = 0; i != size(); ++i) {
      const int target = saturate(parents_m[i] - offset);
      moved |= own_m[i] != target;
      own_m[i] = target;
    }
    return moved;
  }

 private:
  std::span<int> own_m;
  std::span<int> parents_m;
  bool is_leaf_m;
};

// Children in sequence each have their own entries of the parent's list, one child after another.
class guide_cursor_t {
 public:
  guide_cursor_t(const container_t& parent, side_t side)
      : remaining_m(parent.guides(side)), side_m(side) {}

  guide_match_t next(const box_t& child) {
    const guide_match_t match(child, side_m, remaining_m);
    remaining_m = remaining_m.subspan(match.size());
    return match;
  }

 private:
  std::span<int> remaining_m;
  side_t side_m;
};

// Children in parallel all share the parent's list from its start.
inline guide_match_t parallel_match(const container_t& parent, const box_t& child, side_t side) {
  return {child, side, parent.guides(side)};
}

// How far a child in parallel is from its parent's edge at `side`.
inline distance_t parallel_offset(const container_t& parent, const box_t& child, side_t side) {
  return parallel_match(parent, child, side).offset(parent.inset_m[side] + child.indent(side));
}

// Turns distances from one edge of `length` into distances from the other, again nearest first.
inline void mirror_guides(std::span<int> guides, distance_t length) {
  std::reverse(guides.begin(), guides.end());
  for (int& guide : guides) {
    guide = saturate(length - guide);
  }
}

// Writes a leaf's measured guides into its lists, of which only that of the edge that it is
// anchored at has room. There are mostly one or two, for which a loop is quicker than a call.
inline void list_measured_guides(const box_t& leaf, const extents_t::slice_t& measured) {
  int* list = leaf.guide_lists_m;
  for (const int guide : measured.guide_set_m) {
    *list++ = guide;
  }
  if (leaf.guide_count_m[trailing] != 0) mirror_guides(leaf.guides(trailing), measured.length_m);
}

}  // namespace tamrel::implementation
