#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/value_types.hpp>

#include <cstddef>
#include <limits>
#include <string>
#include <utility>

namespace tamrel {

// One unit in which a number field can show its value.
struct number_unit_t {
  bool operator==(const number_unit_t&) const = default;

  std::size_t position_m = 0;  // Among the units of its field.
  int identifier_m = 0;        // Shared by the units of a field that are bound to the same cell.

  std::string name_m;
  std::string short_name_m;
  name_t bind_m;
  name_t min_max_filter_m;

  std::string format_m = "#";
  int decimal_places_m = 0;
  bool trailing_zeroes_m = false;

  double increment_m = 1.0;
  std::pair<double, double> scale_m{1.0, 0.0};              // Factor and offset.
  double min_value_m = std::numeric_limits<double>::min();  // Positive, which scripts rely on.
  double max_value_m = std::numeric_limits<double>::max();
};

// `base` with the fields that `parameters` give, each under its own name; position and identifier
// have no key. A value of the wrong type is ignored, but one inside the array "scale" throws
// bad_cast.
QELVESKLUMO_API number_unit_t read_number_unit(const dictionary_t& parameters, number_unit_t base);

}  // namespace tamrel
