#include <qelvesklumo/adaptors/numbers/NumberBounds.h>

#include <stdexcept>

namespace qelvesklumo {

NumberBounds::NumberBounds(const dictionary_t& bounds) {
  if (const auto* minimum = tamrel::get_if<double>(bounds, "min_value"_name)) mMinimum = *minimum;
  if (const auto* maximum = tamrel::get_if<double>(bounds, "max_value"_name)) mMaximum = *maximum;
}

void NumberBounds::CheckForEditNumber(bool hasSlider) const {
  if (hasSlider && !HasBoth()) {
    throw std::logic_error(
        "BixStdEditNumber: Cannot create a slider without defining min and max bounds.");
  }
  if (HasBoth() && *mMinimum > *mMaximum) {
    throw std::logic_error("BixStdEditNumber: max_value must be greater than min_value.");
  }
}

}  // namespace qelvesklumo
