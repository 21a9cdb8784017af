#pragma once

#include <qelvesklumo/library/expression/detail/program.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <memory>

namespace tamrel::implementation {

// Null for an array whose code, counted wherever it occurs, is too large or too deeply nested to
// be worth the making: a script can build arrays that hold the same array many times over.
std::unique_ptr<const program_t> make_program(const array_t& expression);

}  // namespace tamrel::implementation
