/*
 * Remembers the last number exchanged with a cell, so that the same number is not passed on twice.
 */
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
  // Stored before the setter runs, so a cell that answers 7 with 7 brings no news.
  mValue = number;
  mSetter(std::isnan(number) ? any_regular_t() : any_regular_t(number));
}

}  // namespace qelvesklumo
