#pragma once

// The text of preset files: a value written as an expression that evaluates to it, the same under
// every locale. Pure functions, safe on any thread; what cannot be written throws and writes
// nothing.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <string>

namespace tamrel {

// The text of `value`, such as
//
//   {
//   	mode: @fast,
//   	sizes: [ 12, 0.5000000000000000 ]
//   }
//
// Two things come back changed: fractions have 16 decimals, and a host's own type inside a
// container is written as a string that names the type. What could not be read at all is refused
// with std::invalid_argument: a name or key that is no identifier, or containers nested more than
// 255 deep. Throws std::logic_error if `value` itself is of a host's own type.
QELVESKLUMO_API std::string to_bix_cel(const any_regular_t& value);

}  // namespace tamrel
