#pragma once

#include <qelvesklumo/library/expression/detail/find_operator.hpp>
#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstddef>
#include <span>

// What the tokens ahead of an evaluation say about what comes next.

namespace tamrel::implementation {

using tokens_t = std::span<const any_regular_t>;

// The shortcuts know only the parser's own operator names, which their address gives away. Any
// other spelling of an operator is left to a single step.
inline operator_t operator_at(tokens_t tokens, std::size_t index) {
  const name_t* name = index < tokens.size() ? tokens[index].get_if<name_t>() : nullptr;
  return name ? find_operator_by_address(*name) : operator_t::none;
}

inline bool is_operator(const any_regular_t& token) {
  return token.holds<name_t>() && *token.cast<name_t>().c_str() == '.';
}

// Whether `tokens` begin with a variable's name and `.variable`.
inline bool is_variable(tokens_t tokens) {
  const name_t* name = tokens[0].get_if<name_t>();
  return name && *name->c_str() != '.' && operator_at(tokens, 1) == operator_t::variable;
}

}  // namespace tamrel::implementation
