#pragma once

#include <qelvesklumo/view/Values.h>

#include <optional>

namespace qelvesklumo {

struct ValueRange {
  double minimum;
  double maximum;
};

// The "min_value" and "max_value" of a dictionary, if both are numbers. A pair in the wrong order
// is reported by an assertion, and returned as it is. Throws bad_cast unless `value` is a
// dictionary.
std::optional<ValueRange> ReadValueRange(const any_regular_t& value);

}  // namespace qelvesklumo
