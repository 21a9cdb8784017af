#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <span>

// The functions that every script can call, whatever its host provides.

namespace tamrel::implementation {

// The arguments may lie on a machine's stack: a function that calls the host must copy them first.
using array_function_t = any_regular_t (*)(std::span<const any_regular_t> arguments);
using dictionary_function_t = any_regular_t (*)(const dictionary_t& arguments);

// Null unless a built-in function of this name takes its arguments in this form.
array_function_t find_array_function(name_t name) noexcept;
dictionary_function_t find_dictionary_function(name_t name) noexcept;

// Whether the function calls nothing that a host provides, and so cannot reach a machine.
bool is_self_contained(array_function_t function) noexcept;

}  // namespace tamrel::implementation
