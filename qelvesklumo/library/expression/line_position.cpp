/*
 * Makes the reader that finds a line again in a script's text, and the positions that carry such a
 * reader along until an error is formatted.
 */
#include <qelvesklumo/library/expression/line_position.hpp>

#include <algorithm>
#include <ios>
#include <utility>

namespace tamrel {

line_reader_t make_line_reader(std::string text) {
  return std::make_shared<line_reader_t::element_type>(
      [text = std::move(text)](name_t, std::streampos line_start) -> std::string {
        // Offsets count from 1 and the first line starts at 0, so 0 and 1 both give index 0, and
        // 13 gives index 12.
        const auto first = static_cast<std::size_t>(std::max<std::streamoff>(line_start, 1) - 1);
        // A start equal to the size is an empty last line; one beyond it would make substr throw.
        if (first > text.size()) return "<<< buffer not big enough >>>";
        // Without a further line break, find returns npos and substr stops at the end of the text.
        return text.substr(first, text.find('\n', first) - first);
      });
}

line_position_t::line_position_t(name_t file_path, line_reader_t reader, int line_number,
                                 std::streampos line_start, std::streampos offset)
    : line_number_m(line_number),
      line_start_m(line_start),
      offset_m(offset),
      file_path_m(file_path),
      line_reader_m(std::move(reader)) {}

// The reader stays null, so an error shows the name and number with an empty line.
line_position_t::line_position_t(const char* file_path, int line_index)
    : line_number_m(line_index + 1), file_path_m(file_path) {}

}  // namespace tamrel
