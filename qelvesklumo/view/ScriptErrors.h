#pragma once

// The form in which hosts get a script's error: a std::runtime_error whose text shows the place.
// Any thread.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>

#include <iosfwd>
#include <string_view>

namespace tamrel {
class stream_error_t;
}

namespace qelvesklumo {

// The position at which a parse of `stream` starts. It owns a copy of the rest of the text, so that
// a cell's error can show its source line long after the stream has gone. The stream is left as it
// was; one that cannot seek is parsed all the same, but its lines cannot be shown.
QELVESKLUMO_API tamrel::line_position_t make_stream_error_formatter(std::istream& stream,
                                                                    std::string_view name);

// Throws the form in which hosts get a script's error: a std::runtime_error with the message, and
// each position's source line and caret, innermost first. A place is shown once, also when the
// message, as that of a nested view, shows it already.
[[noreturn]] QELVESKLUMO_API void ThrowFormatted(const tamrel::stream_error_t& error);

}  // namespace qelvesklumo
