#pragma once

#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <string>

// The errors are built out of line, which keeps the frames of a deep chain of cells small.

namespace tamrel::sheet_detail {

// How deep reads of cells, or updates made by observers, may nest before they count as a cycle.
inline constexpr std::size_t max_nesting = 1024;

// `before`, the cell's name, then `after`.
std::string about_cell(const char* before, name_t name, const char* after = "");

// These throw std::logic_error.
[[noreturn]] void throw_about_cell(const char* before, name_t name, const char* after = "");
[[noreturn]] void throw_cycle_detected();

}  // namespace tamrel::sheet_detail
