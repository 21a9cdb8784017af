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

// A visible node in the slice that is being solved: what the passes read and write of every box,
// on one cache line. A window's boxes then take half the cache that they would with what only
// containers need beside them, which lies in their `container_t` instead.
struct alignas(64) box_t {
  bool fills() const { return alignment_m == align_fill || alignment_m == align_fill_end; }
  bool floats() const { return alignment_m == align_center || alignment_m == align_proportional; }
  // Whether it has a share of what a sequence has beyond its needs, or lacks.
  bool takes_share() const { return takes_share_m; }

  bool is_anchored_at(side_t side) const { return (anchored_m >> side & 1U) != 0; }

  // Sets the alignment and the flags that follow from it, which the layout pass tests for every
  // child.
  void set_alignment(layout_alignment_t alignment) {
    alignment_m = alignment;
    takes_share_m = fills() || floats();
    const bool at_leading = alignment == align_left || alignment == align_fill;
    const bool at_trailing = alignment == align_right || alignment == align_fill_end;
    anchored_m = static_cast<std::uint8_t>((at_leading ? 1U << leading : 0U) |
                                           (at_trailing ? 1U << trailing : 0U));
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
  bool is_guided_from(side_t side) const { return (guided_from_m >> side & 1U) != 0; }

  // Sets how many guides align with the parent's from `side`, and what follows from that.
  void set_shared_guide_count(side_t side, std::uint32_t count) {
    shared_guide_count_m[side] = count;
    const auto bit = static_cast<std::uint8_t>(1U << side);
    guided_from_m = static_cast<std::uint8_t>(is_leaf_m && count != 0 ? guided_from_m | bit
                                                                      : guided_from_m & ~bit);
  }

  // Whether its guides from `side` may align with its parent's.
  bool shares_guides(side_t side) const { return (shares_guides_m >> side & 1U) != 0; }
  // Whether it is a leaf that lists its measured guides from `side`: those of the side that it is
  // anchored at.
  bool lists_measured_guides(side_t side) const {
    return (lists_measured_guides_m >> side & 1U) != 0;
  }

  view_proxy_t* node_m = nullptr;
  int* guide_lists_m = nullptr;  // The leading edge's list, then the trailing edge's.
  per_side_t<std::uint32_t> guide_count_m{};
  per_side_t<std::uint32_t> shared_guide_count_m{};

  int natural_length_m = 0;  // What it takes when it gets no share of extra length.
  int length_m = 0;
  int position_m = 0;
  side_pair_t overhang_m;
  int indent_m = 0;
  int spacing_before_m = 0;

  layout_alignment_t alignment_m : 8 = align_inherit;
  bool is_leaf_m : 1 = false;
  // Whether its node's guides may differ from the last layout's even when the solve's do not: they
  // are mirrored from a length or are as measured, or measuring a two-pass node clears them.
  bool restores_guides_m : 1 = false;
  std::uint8_t shares_guides_m : 2 = 0;          // A bit for each side.
  std::uint8_t lists_measured_guides_m : 2 = 0;  // A bit for each side.
  // Of the alignment and the shared guide counts, kept by the setters above.
  bool takes_share_m : 1 = false;
  std::uint8_t anchored_m : 2 = 0;     // A bit for each side.
  std::uint8_t guided_from_m : 2 = 0;  // A bit for each side.
  bool has_children_m : 1 = false;
};

static_assert(sizeof(box_t) == 64);

// A box with children, and what only such a box needs. The passes over containers read these in
// order, as they read the boxes of the children.
struct container_t {
  box_t& box() const { return *box_m; }
  std::span<int> guides(side_t side) const { return box_m->guides(side); }

  box_t* box_m = nullptr;
  std::span<box_t> children_m;

  bool is_sequential_m = false;  // Whether the children follow one another, or lie in parallel.
  bool is_balanced_m = false;
  bool creates_container_m = false;  // As the node's attributes say.
  // Whether layout() left its children as the last layout placed them, at `laid_out_length_m`.
  bool kept_children_m = false;
  // Whether none of its children has children of its own. Nothing that they reach then moves once
  // they are laid out, and layout() covers its overhang at once.
  bool has_childless_children_m = false;
  per_side_t<distance_t> inset_m{};  // Margin and border.
  side_pair_t margin_m;              // As the node's attributes say.
  // The overhang that it starts from in a tree that `restarts_overhang_m`: as measured.
  side_pair_t fresh_overhang_m;
  int content_length_m = 0;          // What its children, gaps and insets need.
  int laid_out_length_m = 0;         // Its length when its children were last laid out.
  std::uint32_t sharers_m = 0;       // Of a sequence: the children that take a share.
  std::uint32_t trailing_run_m = 0;  // Of a sequence: the children at its end anchored there.
};

// The solver's working copy of one slice of the visible forest. It is small and contiguous, because
// every pass sweeps it, and it is reused so that a layout need not allocate.
struct box_tree_t {
  // The boxes before the first container's children.
  std::size_t root_count() const {
    return parents_m.empty()
               ? boxes_m.size()
               : static_cast<std::size_t>(parents_m.front().children_m.data() - boxes_m.data());
  }

  // Whether the nodes hold all that this layout stores but the places of the children that it lays
  // out again, and the overhangs of their parents: then the layout pass and the covering of
  // overhangs write those into the nodes as they go, rather than the results being stored in a
  // sweep of their own.
  bool stores_places_as_laid_out() const {
    return nodes_hold_laid_out_children_m && nodes_hold_guides_m;
  }

  slice_index_t slice_m = horizontal_slice;
  std::vector<box_t> boxes_m;          // Level by level, so a box comes before its children.
  std::vector<container_t> parents_m;  // The boxes with children, in the same order.
  std::vector<int> guide_store_m;      // What each box's guide lists are a part of.
  // The store as its lists were last prepared or refreshed, before a solve moved any guide.
  std::vector<int> fresh_guide_store_m;
  // Whether the boxes were last read from the measurements alone, as right after measuring.
  bool loaded_measurements_m = false;
  bool keeps_old_positions_m = false;  // Whether a child is aligned nowhere.
  bool has_virtual_parent_m = false;   // Whether a box with children creates no container.
  // Whether the nodes hold the guides that this solve gives, but for boxes that restore theirs.
  bool nodes_hold_guides_m = false;
  // Whether the boxes hold, relative to each parent, the children that this solve gives a parent of
  // its `laid_out_length_m`, so that a parent whose length is the same again need not lay them out
  // or cover their overhang again.
  bool holds_laid_out_children_m = false;
  // Whether their nodes hold them too, so that they need not be stored again either.
  bool nodes_hold_laid_out_children_m = false;
  // The boxes whose guides are stored at each layout, by their place in `boxes_m`.
  std::vector<std::uint32_t> guide_restorers_m;
  // The containers that have a child with children, by their place in `parents_m`: those that
  // collect_overhang() covers, as layout() covers the rest.
  std::vector<std::uint32_t> outer_parents_m;
  // The leaves whose natural lengths may differ from those that the last solve of the tree started
  // from, by their place in `boxes_m`, unless it `reloaded_all_m`: no other leaf's do.
  std::vector<std::uint32_t> reloaded_leaves_m;
  bool reloaded_all_m = true;
  // Whether each container whose children are laid out again starts from its `fresh_overhang_m`,
  // rather than from the overhang that its box holds.
  bool restarts_overhang_m = false;
};

// How many boxes ahead a sweep that reads or writes their nodes asks for those.
constexpr std::size_t prefetch_distance = 8;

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
