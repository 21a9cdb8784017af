#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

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
// A chain of reads that passes `max_sheet_nesting` without a cycle.
[[noreturn]] void throw_chain_too_deep();

[[noreturn]] void throw_wrong_type(type_info_t held, type_info_t wanted,
                                   const line_position_t& position);

// The value of the expression at `position` as a T. Otherwise throws a bad_cast located there.
template <class T>
const T& result_as(const any_regular_t& value, const line_position_t& position) {
  const T* result = value.get_if<T>();
  if (!result) throw_wrong_type(value.type_info(), type_info<T>(), position);
  return *result;
}

}  // namespace tamrel::implementation
