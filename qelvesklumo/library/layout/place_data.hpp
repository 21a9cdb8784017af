#pragma once

#include <qelvesklumo/library/layout/slice.hpp>

namespace tamrel {

// Where a placeable goes. Nothing is clamped: a length is negative if a view is squeezed enough.
struct place_data_t {
  struct slice_t {
    int length_m = 0;
    int position_m = 0;       // In the space that lumo_t::evaluate_options_t selects.
    side_pair_t overhang_m;   // A container's has grown to cover its children's.
    guide_set_t guide_set_m;  // From the placeable's own leading edge.

    friend bool operator==(const slice_t&, const slice_t&) = default;
  };

  slice_t& horizontal() { return slice_m[horizontal_slice]; }
  const slice_t& horizontal() const { return slice_m[horizontal_slice]; }
  slice_t& vertical() { return slice_m[vertical_slice]; }
  const slice_t& vertical() const { return slice_m[vertical_slice]; }

  int& left() { return horizontal().position_m; }
  int left() const { return horizontal().position_m; }
  int& top() { return vertical().position_m; }
  int top() const { return vertical().position_m; }
  int& width() { return horizontal().length_m; }
  int width() const { return horizontal().length_m; }
  int& height() { return vertical().length_m; }
  int height() const { return vertical().length_m; }

  friend bool operator==(const place_data_t&, const place_data_t&) = default;

  per_slice_t<slice_t> slice_m;
};

}  // namespace tamrel
