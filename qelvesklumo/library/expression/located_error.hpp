#pragma once

// The errors of scripts with their place, and the words in which a host shows them. Pure, for any
// thread; formatting never throws but for the allocation.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>

#include <exception>
#include <string>

// A few faults of a script are not raised as a stream_error_t, since callers catch them by their
// own types. They carry their position beside that type.

namespace tamrel {

struct error_location_t {
  line_position_t position_m;
};

template <class Error>
struct located_error_t : Error, error_location_t {
  located_error_t(const Error& error, const line_position_t& position)
      : Error(error), error_location_t{position} {}
};

// The message and, for either kind of error that has positions, their source lines and markers.
QELVESKLUMO_API std::string format_script_error(const std::exception& error);

}  // namespace tamrel
