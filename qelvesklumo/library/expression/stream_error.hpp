#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace tamrel {

// A fault in a script, found while parsing or evaluating it.
class stream_error_t : public std::logic_error {
 public:
  stream_error_t(char const* message, line_position_t const& position);
  stream_error_t(std::string const& message, line_position_t const& position);

  // Restates `error` at an enclosing position, keeping any positions that it already has.
  stream_error_t(std::exception const& error, line_position_t const& position);

  // Innermost first.
  std::vector<line_position_t> const& positions() const noexcept { return positions_m; }

 private:
  std::vector<line_position_t> positions_m;
};

[[noreturn]] void throw_parser_exception(char const* message, line_position_t const& position);
[[noreturn]] void throw_parser_exception(char const* expected, char const* found,
                                         line_position_t const& position);

// The message, then each position as `format_stream_error_text` writes it.
std::string format_stream_error(stream_error_t const& error);

// Writes the source's name, if it has one, the line, and a marker at the column:
//
//   File: size.vesk
//   Line 00012: x = #;
//   char 00004: x = ^^^
std::ostream& format_stream_error_text(std::ostream& out, line_position_t const& position);

}  // namespace tamrel
