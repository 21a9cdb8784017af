#include <qelvesklumo/adaptors/numbers/NumberCell.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace qelvesklumo {

bool NumberCell::Receive(const any_regular_t& value) {
  double number = std::numeric_limits<double>::quiet_NaN();
  if (!value.cast(number) && !value.empty()) {
    throw std::logic_error("edit number must be bound to either a number or an empty_t");
  }
  return std::exchange(mValue, number) != number;
}

void NumberCell::Send(double number) {
  if (!mSetter || number == mValue) return;
  mValue = number;
  mSetter(std::isnan(number) ? any_regular_t() : any_regular_t(number));
}

NumberBounds::NumberBounds(const dictionary_t& bounds) {
  if (const auto* minimum = tamrel::get_if<double>(bounds, "min_value"_name)) mMinimum = *minimum;
  if (const auto* maximum = tamrel::get_if<double>(bounds, "max_value"_name)) mMaximum = *maximum;
}

void NumberBounds::Check(bool forSlider) const {
  if (!mMinimum || !mMaximum) {
    if (!forSlider) return;
    throw std::logic_error(
        "BixStdEditNumber: Cannot create a slider without defining min and max bounds.");
  }
  if (*mMinimum > *mMaximum) {
    throw std::logic_error("BixStdEditNumber: max_value must be greater than min_value.");
  }
}

}  // namespace qelvesklumo
