#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tamrel::implementation {

// A script can make any length as large as an int holds. So the solver calculates with this type,
// which no sum over a forest overflows, and saturates what it stores.
using distance_t = std::int64_t;

constexpr int saturate(distance_t value) {
  using limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<distance_t>(value, limits::min(), limits::max()));
}

// Raises `stored` to `value` if it is less.
constexpr void raise_to(int& stored, distance_t value) {
  if (stored < value) stored = saturate(value);
}

}  // namespace tamrel::implementation
