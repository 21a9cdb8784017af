#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/layout/extents.hpp>

#include <boost/container/small_vector.hpp>

#include <cstdint>

namespace tamrel {

// Where a node goes within the space that its parent gives it in one slice.
enum layout_alignment_t : std::uint32_t {
  align_left,
  align_right,
  align_center,
  align_proportional,  // In a sequence, as far into its share as it is into its parent.
  align_fill,          // Stretched, with its guides aligned from the leading edge.
  align_fill_end,      // Stretched, with its guides aligned from the trailing edge.
  align_inherit,       // As the parent's child alignment says.

  align_top = align_left,
  align_bottom = align_right,
};

// How a node arranges its children.
enum layout_placement_t : std::uint32_t {
  place_none,  // A leaf. Children, if it has any, lie over one another and align no guides.
  place_column,
  place_row,
  place_overlay,
};

// Entry i is the gap before visible child i of a row or column; the last entry repeats. Most lists
// are the default pair, which needs no allocation.
using spacing_t = boost::container::small_vector<int, 2>;

// What a widget asks of the layout.
struct QELVESKLUMO_API layout_attributes_t {
  struct slice_t {
    layout_alignment_t alignment_m = align_inherit;
    bool guide_mask_m = false;  // Keeps the node's guides from aligning with any outside it.
    bool balance_m = false;     // Spreads the guides along a row or column evenly.
    side_pair_t margin_m;       // Inside a container.
    layout_alignment_t child_alignment_m = align_left;

    friend bool operator==(const slice_t&, const slice_t&) = default;
  };

  // The gap between children is 10, or 12 with skins of generation 7 or later.
  layout_attributes_t();

  slice_t& horizontal() { return slice_m[horizontal_slice]; }
  const slice_t& horizontal() const { return slice_m[horizontal_slice]; }
  slice_t& vertical() { return slice_m[vertical_slice]; }
  const slice_t& vertical() const { return slice_m[vertical_slice]; }

  // Sets all four margins.
  void set_margin(int margin);

  // Sets entry 1 of `spacing_m`: the gap between children, unless further entries follow.
  void set_spacing(int gap);

  friend bool operator==(const layout_attributes_t&, const layout_attributes_t&) = default;

  // Written by the engine, in its own copy, whenever it measures the node.
  extents_t extents_m;

  // Moves the node away from the edge it is aligned to. Ignored along a row or column.
  int indent_m = 0;

  // False if the widget has no container in the toolkit, so that its children's positions are
  // wanted in its parent's coordinates.
  bool creates_container_m = true;

  spacing_t spacing_m;

  per_slice_t<slice_t> slice_m;
  layout_placement_t placement_m = place_none;
};

}  // namespace tamrel
