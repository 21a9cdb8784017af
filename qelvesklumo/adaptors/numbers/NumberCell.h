#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/binding/controller.hpp>

namespace qelvesklumo {

// The number that "edit_number", or one of its units, last agreed on with its cell. NaN stands for
// the empty value.
struct NumberCell {
  // Answers whether the cell's value is news; the empty one always is. Throws std::logic_error for
  // one that is neither empty nor a number.
  bool Receive(const any_regular_t& value);

  // Sets the cell, unless it holds that number already or there is no setter.
  void Send(double number);

  double mValue = 0;
  tamrel::setter_t<> mSetter;
};

}  // namespace qelvesklumo
