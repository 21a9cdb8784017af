#pragma once

#include <qelvesklumo/library/expression/operators.hpp>

#include <algorithm>
#include <cstdint>

namespace tamrel::implementation {

// Knows only the names that operator_name() made.
inline operator_t find_operator_by_address(name_t name) noexcept {
  const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(name.c_str()) -
                                reinterpret_cast<std::uintptr_t>(&operator_spellings);
  if (offset >= sizeof operator_spellings) return operator_t::none;
  return static_cast<operator_t>(offset / sizeof operator_spellings[0]);
}

// Also knows a name that a script or a host has spelled out.
inline operator_t find_operator(name_t name) noexcept {
  if (const operator_t code = find_operator_by_address(name); code != operator_t::none) return code;

  // The end of the table is the place of operator_t::none.
  const auto* const found =
      std::find(std::begin(operator_spellings), std::end(operator_spellings), name.view());
  return static_cast<operator_t>(found - operator_spellings);
}

}  // namespace tamrel::implementation
