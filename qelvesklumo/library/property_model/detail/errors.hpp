#pragma once

#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <string>

// The errors are built out of line, which keeps the frames of a deep chain of cells small.

namespace tamrel::implementation {

// How deep reads of cells may nest, and likewise updates that observers make.
inline constexpr std::size_t max_sheet_nesting = 1024;

// `before`, the cell's name, then `after`.
std::string about_cell(const char* before, name_t name, const char* after = "");

// These throw std::logic_error.
[[noreturn]] void throw_about_cell(const char* before, name_t name, const char* after = "");
[[noreturn]] void throw_cycle_detected();

}  // namespace tamrel::implementation
