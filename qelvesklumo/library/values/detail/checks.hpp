#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>

// The failures that several parts of the library share. They are raised out of line, which keeps
// hot paths short and the frames of deep recursions small.

namespace tamrel::implementation {

inline constexpr char nested_too_deeply[] = "Expression nested too deeply.";

// These throw std::runtime_error.
[[noreturn]] void throw_invalid_expression();
[[noreturn]] void throw_nested_too_deeply();

// Throws std::logic_error, for a name that begins with "." and is no operator.
[[noreturn]] void throw_unknown_operator();

// Throws boost::bad_function_call, as an empty procedure of a callback suite does.
[[noreturn]] void throw_empty_function();

template <class Function>
const Function& require_callable(const Function& function) {
  if (!function) throw_empty_function();
  return function;
}

// Throws std::runtime_error if anything in `value`, which lies within `depth` containers, lies
// within more than `max_value_nesting`.
void require_shallow(const any_regular_t& value, int depth = 0);

}  // namespace tamrel::implementation
