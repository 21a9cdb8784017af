#pragma once

#include <qelcore/config/Export.h>

namespace qelcore::utility {

// Throws the core error "Invalid type conversion.".
[[noreturn]] QELVESKLUMO_API void ThrowInvalidTypeConversion();

// Gives `object` as a `To`. Throws the error above if it is null or of another class.
template <typename To, typename From>
To& StrictCast(From* object) {
  To* const result = dynamic_cast<To*>(object);
  if (!result) ThrowInvalidTypeConversion();
  return *result;
}

}  // namespace qelcore::utility
