#pragma once

#include <qelvesklumo/library/layout/slice.hpp>

namespace tamrel {

// What a placeable reports when it is measured.
struct extents_t {
  struct slice_t {
    int length_m = 0;
    side_pair_t overhang_m;   // How far the drawing reaches beyond the box: focus rings, shadows.
    side_pair_t border_m;     // A container's frame and title, which add to its margins.
    side_pair_t aux_m;        // The placeable's own; the engine only carries it along.
    guide_set_t guide_set_m;  // From the leading edge, ascending.

    friend bool operator==(const slice_t&, const slice_t&) = default;
  };

  slice_t& horizontal() { return slice_m[horizontal_slice]; }
  const slice_t& horizontal() const { return slice_m[horizontal_slice]; }
  slice_t& vertical() { return slice_m[vertical_slice]; }
  const slice_t& vertical() const { return slice_m[vertical_slice]; }

  int& width() { return horizontal().length_m; }
  int width() const { return horizontal().length_m; }
  int& height() { return vertical().length_m; }
  int height() const { return vertical().length_m; }

  friend bool operator==(const extents_t&, const extents_t&) = default;

  per_slice_t<slice_t> slice_m;
};

}  // namespace tamrel
