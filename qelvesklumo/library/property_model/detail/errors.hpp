#pragma once

#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <string>

// The errors are built out of line, which keeps the frames of a deep chain of cells small.

namespace tamrel::sheet_detail {

// How deep anything in a sheet may nest: reads of cells, updates made by observers, and values.
inline constexpr std::size_t max_nesting = 1024;

// `before`, the cell's name, then `after`.
std::string about_cell(const char* before, name_t name, const char* after = "");

// These throw std::logic_error.
[[noreturn]] void throw_about_cell(const char* before, name_t name, const char* after = "");
[[noreturn]] void throw_cycle_detected();

}  // namespace tamrel::sheet_detail
