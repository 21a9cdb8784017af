#pragma once

// Where a script's text starts, so that an error can show its line long after the parse. Values,
// for any thread; a position that cannot read its line shows none.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/name.hpp>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace tamrel {

// Given a source's name and the offset at which a line starts, returns that line without its
// line break. Called only to format an error, which may be long after the parse. May be null.
using line_reader_t = std::shared_ptr<const std::function<std::string(name_t, std::streampos)>>;

// A reader that owns `text`, and so stays usable for as long as any position refers to it.
QELVESKLUMO_API line_reader_t make_line_reader(std::string text);

// A place in a script. Offsets count characters from 1, except that the first line starts at 0.
struct QELVESKLUMO_API line_position_t {
  line_position_t() = default;
  line_position_t(name_t file_path, line_reader_t reader, int line_number = 1,
                  std::streampos line_start = 0, std::streampos offset = -1);
  // `line_index` counts from 0.
  explicit line_position_t(const char* file_path, int line_index = 0);

  int line_number_m = 1;
  std::streampos line_start_m = 0;
  std::streampos offset_m = -1;  // -1 stands for the end of the line.
  name_t file_path_m;
  line_reader_t line_reader_m;
};

}  // namespace tamrel
