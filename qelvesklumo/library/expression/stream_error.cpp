/*
 * Builds script errors that gather positions from the innermost outwards, and writes them as text.
 * An error starts with one position, and each enclosing level can restate it with its own added at
 * the end. Source lines are not read until formatting, when position_text asks each position's
 * reader for its line and places the marker under the column.
 */
#include <qelvesklumo/library/expression/stream_error.hpp>

#include <algorithm>
#include <new>
#include <ostream>
#include <string_view>

namespace tamrel {
namespace {

// Pads to five digits, so 12 becomes "00012". A longer number is kept whole, since the min keeps
// the unsigned subtraction from wrapping.
std::string zero_filled(std::streamoff number) {
  constexpr std::size_t width = 5;
  const std::string digits = std::to_string(number);
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

// The line up to `column`, less the first bytes of a character that the column cuts through.
std::string_view whole_characters_before(std::string_view line, std::streamoff column) {
  // The column may lie past the line, for instance when there was no reader and the line is empty.
  std::size_t end = std::min(static_cast<std::size_t>(column), line.size());
  // In UTF-8, the bytes after the first of a character have 10 as their top bits.
  const auto continues = [&](std::size_t at) { return (line[at] & 0xC0) == 0x80; };
  // For a two-byte character at the start of the line and column 1, byte 1 continues it, so end
  // goes back to 0. At the end of the line nothing is cut, and no byte is there to test.
  while (end > 0 && end < line.size() && continues(end))
    --end;
  return line.substr(0, end);
}

std::string position_text(const line_position_t& position) {
  std::string line;
  if (position.line_reader_m) {
    line = (*position.line_reader_m)(position.file_path_m, position.line_start_m);
  }
  // One space for each tab keeps the length, so the columns still fit.
  std::replace(line.begin(), line.end(), '\t', ' ');
  // The indent is dropped from the line and so must come off the column too: line start 13, offset
  // 19 and indent 2 give column 4.
  std::size_t indent = line.find_first_not_of(' ');
  if (indent == std::string::npos) indent = 0;
  line.erase(0, indent);
  // For an empty line, or one of nulls alone, npos + 1 is 0 and everything is erased.
  line.erase(line.find_last_not_of('\0') + 1);

  // A token that spans lines carries its last line, and so may begin before that line does.
  const std::streamoff column =
      position.offset_m == std::streampos(-1)
          ? std::ssize(line)
          : std::max<std::streamoff>(
                position.offset_m - position.line_start_m - static_cast<std::streamoff>(indent), 0);

  std::string text;
  if (position.file_path_m) text += "File: " + std::string(position.file_path_m.c_str()) + "\n";
  text += "Line " + zero_filled(position.line_number_m) + ": " + line + "\n";
  text += "char " + zero_filled(column) + ": " +
          std::string(whole_characters_before(line, column)) + "^^^\n";
  return text;
}

}  // namespace

stream_error_t::stream_error_t(const char* message, const line_position_t& position)
    : std::logic_error(message), positions_m{position} {}

stream_error_t::stream_error_t(const std::string& message, const line_position_t& position)
    : stream_error_t(message.c_str(), position) {}

stream_error_t::stream_error_t(const std::exception& error, const line_position_t& position)
    : std::logic_error(error.what()) {
  // Guards only the positions. If adding the last one fails, those already copied from the inner
  // error remain.
  try {
    if (const auto* inner = dynamic_cast<const stream_error_t*>(&error)) {
      positions_m = inner->positions_m;
    }
    positions_m.push_back(position);
  } catch (const std::bad_alloc&) {
    // The script's error is worth more than its last position.
  }
}

void throw_parser_exception(const char* message, const line_position_t& position) {
  throw stream_error_t(message, position);
}

void throw_parser_exception(const char* expected, const char* found,
                            const line_position_t& position) {
  throw stream_error_t(std::string("Expected \"") + expected + "\", Found \"" + found + "\"",
                       position);
}

std::string format_stream_error(const stream_error_t& error) {
  std::string text = std::string(error.what()) + "\n";
  for (const line_position_t& position : error.positions()) {
    text += position_text(position);
  }
  return text;
}

std::ostream& format_stream_error_text(std::ostream& out, const line_position_t& position) {
  return out << position_text(position);
}

}  // namespace tamrel
