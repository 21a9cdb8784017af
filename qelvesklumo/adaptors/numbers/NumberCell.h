#pragma once

#include <qelvesklumo/view/Values.h>
#include <qelvesklumo/library/binding/controller.hpp>

#include <optional>

// What "edit_number" and each of its units know about their cells.

namespace qelvesklumo {

// The number that a cell and a field last agreed on. NaN stands for the empty value.
struct NumberCell {
  // Answers whether the cell's value is news; the empty one always is. Throws std::logic_error for
  // one that is neither empty nor a number.
  bool Receive(const any_regular_t& value);

  // Sets the cell, unless it holds that number already or there is no setter.
  void Send(double number);

  double mValue = 0;
  tamrel::setter_t<> mSetter;
};

// The "min_value" and "max_value" of a widget, or of the value of a "min_max_filter" cell.
struct NumberBounds {
  explicit NumberBounds(const dictionary_t& bounds);

  // Throws std::logic_error if the bounds are in the wrong order, or a slider lacks one.
  void Check(bool forSlider) const;

  std::optional<double> mMinimum;
  std::optional<double> mMaximum;
};

}  // namespace qelvesklumo
