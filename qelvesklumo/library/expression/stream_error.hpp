#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrel {

// A fault in a script, found while parsing or evaluating it.
class QELVESKLUMO_API stream_error_t : public std::logic_error {
 public:
  stream_error_t(const char* message, const line_position_t& position);
  stream_error_t(const std::string& message, const line_position_t& position);

  // Restates `error` at an enclosing position, keeping any positions that it already has.
  stream_error_t(const std::exception& error, const line_position_t& position);

  // Innermost first.
  const std::vector<line_position_t>& positions() const noexcept { return positions_m; }

 private:
  std::vector<line_position_t> positions_m;
};

[[noreturn]] QELVESKLUMO_API void throw_parser_exception(const char* message,
                                                         const line_position_t& position);
[[noreturn]] QELVESKLUMO_API void throw_parser_exception(const char* expected, const char* found,
                                                         const line_position_t& position);

// The message, then each position as `format_stream_error_text` writes it.
QELVESKLUMO_API std::string format_stream_error(const stream_error_t& error);

// Writes the source's name, if it has one, the line, and a marker at the column:
//
//   File: size.vesk
//   Line 00012: x = #;
//   char 00004: x = ^^^
QELVESKLUMO_API std::ostream& format_stream_error_text(std::ostream& out,
                                                       const line_position_t& position);

}  // namespace tamrel
