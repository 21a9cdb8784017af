#pragma once

// The one way from a script's number to an integer: toward zero, saturating, NaN as 0. Pure; never
// throws.

#include <concepts>
#include <limits>

namespace tamrel {

// The one way from a script's number to an integer: toward zero, saturating, NaN as 0.
template <std::integral T = int>
constexpr T to_integer(double number) noexcept {
  using limits = std::numeric_limits<T>;
  if (number != number) return 0;
  if (number <= static_cast<double>(limits::min())) return limits::min();
  if (number >= static_cast<double>(limits::max())) return limits::max();
  return static_cast<T>(number);
}

// The most that a script can ask for where a count sizes a sample text or a list of guides.
inline constexpr int max_sample_count = 10'000;

}  // namespace tamrel
