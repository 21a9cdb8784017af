#pragma once

#include <qelvesklumo/library/values/name.hpp>

#include <array>

// The names by which a layout script says how views are aligned and placed. Read as variables,
// they evaluate to themselves.

namespace tamrel {

inline constexpr static_name_t align_bottom_k{"align_bottom"};
inline constexpr static_name_t align_center_k{"align_center"};
inline constexpr static_name_t align_fill_k{"align_fill"};
inline constexpr static_name_t align_left_k{"align_left"};
inline constexpr static_name_t align_proportional_k{"align_proportional"};
inline constexpr static_name_t align_right_k{"align_right"};
inline constexpr static_name_t align_top_k{"align_top"};
inline constexpr static_name_t place_column_k{"place_column"};
inline constexpr static_name_t place_overlay_k{"place_overlay"};
inline constexpr static_name_t place_row_k{"place_row"};

// Sorted by text.
inline constexpr std::array<name_t, 10> layout_constant_names{
    align_bottom_k, align_center_k, align_fill_k,   align_left_k,    align_proportional_k,
    align_right_k,  align_top_k,    place_column_k, place_overlay_k, place_row_k};

inline bool is_layout_constant(name_t name) {
  for (const name_t constant : layout_constant_names) {
    if (constant == name) return true;
  }
  return false;
}

}  // namespace tamrel
