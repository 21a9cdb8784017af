#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstddef>

namespace tamrel {

// Turns a token array, as the parser writes it, back into source text. Each inner binary operation
// gets its own parentheses, numbers keep six digits, and arrays and dictionaries take a line for
// each element, their closing line beginning with `indent` spaces.
//
// Throws std::runtime_error if the tokens are not one well-formed expression or nest too deeply,
// and std::logic_error for a bitwise or unknown operator or a literal of a host's own type.
QELVESKLUMO_API string_t format_expression(const array_t& expression, std::size_t indent = 0);

}  // namespace tamrel
