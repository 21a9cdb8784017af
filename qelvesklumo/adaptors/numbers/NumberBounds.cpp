/*
 * Holds an optional minimum and maximum, and rejects the pairs that a number edit cannot work
 * with.
 */
#include <qelvesklumo/adaptors/numbers/NumberBounds.h>

#include <stdexcept>

namespace qelvesklumo {

NumberBounds::NumberBounds(const dictionary_t& bounds)
    : mMinimum(kMinValue.Find(bounds)), mMaximum(kMaxValue.Find(bounds)) {}

NumberBounds::NumberBounds(const ParsedParameters& params)
    : mMinimum(kMinValue.Find(params)), mMaximum(kMaxValue.Find(params)) {}

void NumberBounds::CheckForEditNumber(bool hasSlider) const {
  if (hasSlider && !HasBoth()) {
    throw std::logic_error(
        "BixStdEditNumber: Cannot create a slider without defining min and max bounds.");
  }
  // Equal bounds pass: 5 and 5 are accepted, 6 and 5 throw. A lone bound is not compared.
  if (HasBoth() && *mMinimum > *mMaximum) {
    throw std::logic_error("BixStdEditNumber: max_value must be greater than min_value.");
  }
}

}  // namespace qelvesklumo
