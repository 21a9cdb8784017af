#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tamrel::implementation {

// A script can make any length as large as an int holds. So the solver calculates with this type,
// which no sum over a forest overflows, and saturates what it stores.
using distance_t = std::int64_t;

[[gnu::cold, gnu::noinline]] constexpr int saturate_beyond(distance_t value) {
  using limits = std::numeric_limits<int>;
  return value < 0 ? limits::min() : limits::max();
}

// Nearly every value fits, which a test shows in fewer steps than a clamp takes.
constexpr int saturate(distance_t value) {
  if (value == static_cast<int>(value)) [[likely]]
    return static_cast<int>(value);
  return saturate_beyond(value);
}

// Raises `stored` to `value` if it is less.
constexpr void raise_to(int& stored, distance_t value) {
  if (stored < value) stored = saturate(value);
}

}  // namespace tamrel::implementation
