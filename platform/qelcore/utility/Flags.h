#pragma once

#include <concepts>

namespace qelcore::utility {

// A set of bits, each named by a constant or by an unscoped enumerator.
template <std::unsigned_integral T>
class Flags {
 public:
  constexpr Flags(T bits = 0) : mBits(bits) {}

  constexpr T Bits() const { return mBits; }
  constexpr bool IsEmpty() const { return mBits == 0; }

  // Whether any bit of `mask` is set.
  constexpr bool Test(Flags mask) const { return (mBits & mask.mBits) != 0; }

  constexpr Flags& Set(Flags mask, bool on = true) {
    mBits = static_cast<T>(on ? mBits | mask.mBits : mBits & ~mask.mBits);
    return *this;
  }
  constexpr Flags& operator|=(Flags mask) { return Set(mask); }

  friend constexpr Flags operator|(Flags a, Flags b) { return a.Set(b); }
  friend constexpr bool operator==(Flags, Flags) = default;

 private:
  T mBits;
};

}  // namespace qelcore::utility
