#pragma once

#include <qelvesklumo/library/layout/detail/distance.hpp>
#include <qelvesklumo/library/layout/detail/view_proxy.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tamrel::implementation {

// Most rules hold for both edges of a slice, as mirror images.
enum side_t : std::size_t { leading, trailing };

template <class T>
using per_side_t = std::array<T, 2>;

// A visible node in the slice that is being solved: all that the passes read and write, on two
// whole cache lines.
struct alignas(64) box_t {
  bool fills() const { return alignment_m == align_fill || alignment_m == align_fill_end; }
  bool floats() const { return alignment_m == align_center || alignment_m == align_proportional; }
  // Whether it has a share of what a sequence has beyond its needs, or lacks.
  bool takes_share() const { return fills() || floats(); }

  bool is_anchored_at(side_t side) const {
    return side == leading ? alignment_m == align_left || alignment_m == align_fill
                           : alignment_m == align_right || alignment_m == align_fill_end;
  }

  distance_t indent(side_t side) const { return is_anchored_at(side) ? indent_m : 0; }

  // Distances from the edge at `side`, nearest first. A leaf has its measured guides in the list of
  // the edge that it is anchored at; a container's lists gather those of its children.
  std::span<int> guides(side_t side) const {
    return {guide_lists_m + (side == leading ? 0 : guide_count_m[leading]), guide_count_m[side]};
  }

  // How many guides align with the parent's from `side`: all of that list, or none. Known once
  // prepare_guides() has counted them.
  std::size_t shared_guide_count(side_t side) const { return shared_guide_count_m[side]; }

  // Whether it is a leaf that moves to put its first guide from `side` on its parent's.
  bool is_guided_from(side_t side) const { return is_leaf_m && shared_guide_count_m[side] != 0; }

  view_proxy_t* node_m = nullptr;
  std::span<box_t> children_m;

  layout_alignment_t alignment_m = align_inherit;
  bool is_leaf_m = false;
  bool is_sequential_m = false;  // Whether the children follow one another, or lie in parallel.
  bool is_balanced_m = false;
  bool creates_container_m = false;  // As the node's attributes say.
  // Whether its node's guides may differ from the last layout's even when the solve's do not: they
  // are mirrored from a length or are as measured, or measuring a two-pass node clears them.
  bool restores_guides_m = false;
  per_side_t<bool> shares_guides_m{};
  per_side_t<bool> lists_measured_guides_m{};  // Those of a leaf, in the list of its anchored side.
  per_side_t<distance_t> inset_m{};            // Margin and border.
  side_pair_t margin_m;                        // As the node's attributes say.
  int indent_m = 0;
  int spacing_before_m = 0;
  std::uint32_t sharers_m = 0;       // Of a sequence: the children that take a share.
  std::uint32_t trailing_run_m = 0;  // Of a sequence: the children at its end anchored there.

  int* guide_lists_m = nullptr;  // The leading edge's list, then the trailing edge's.
  per_side_t<std::uint32_t> guide_count_m{};
  per_side_t<std::uint32_t> shared_guide_count_m{};

  int natural_length_m = 0;  // What it takes when it gets no share of extra length.
  int content_length_m = 0;  // What its children, gaps and insets need.
  int length_m = 0;
  int position_m = 0;
  side_pair_t overhang_m;
};

static_assert(sizeof(box_t) == 128);

// The solver's working copy of one slice of the visible forest. It is small and contiguous, because
// every pass sweeps it, and it is reused so that a layout need not allocate.
struct box_tree_t {
  slice_index_t slice_m = horizontal_slice;
  std::vector<box_t> boxes_m;         // Level by level, so a box comes before its children.
  std::vector<box_t*> parents_m;      // Those with children, in the same order.
  std::vector<int> guide_store_m;     // What each box's guide lists are a part of.
  bool has_virtual_parent_m = false;  // Whether a box with children creates no container.
  // Whether the nodes hold the guides that this solve gives, but for boxes that restore theirs.
  bool nodes_hold_guides_m = false;
  // Whether the boxes and their nodes hold, relative to each parent, the children that this solve
  // gives a parent of the length in `laid_out_lengths_m`, so that a parent whose length is the same
  // again need not lay them out or store them again.
  bool holds_laid_out_children_m = false;
  std::vector<int> laid_out_lengths_m;        // Of each of `parents_m`, when last laid out.
  std::vector<std::uint8_t> kept_children_m;  // Of each of `parents_m`: whether layout() left them.
};

// For a range-based loop that starts at the end.
template <class Range>
class reversed {
 public:
  explicit reversed(Range& range) : range_m(range) {}

  auto begin() const { return range_m.rbegin(); }
  auto end() const { return range_m.rend(); }

 private:
  Range& range_m;
};

}  // namespace tamrel::implementation
