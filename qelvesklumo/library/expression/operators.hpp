/*
 * Numbers the operators and gives each its spelling, in an enumeration and a table that run in the
 * same order, so that a code is also the index of its name. operator_name goes from code to name
 * at compile time, and find_operator_by_text searches the table to go from text to code. A new
 * operator therefore needs an entry at the same place in both.
 */
#pragma once

#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <iterator>

namespace tamrel {

// What the operator names of token arrays stand for.
enum class operator_t {
  variable,
  ifelse,
  // Spelled ".and" in the table. The words and, or and not are reserved in C++ and cannot name
  // enumerators, so these three carry a prefix that their spellings lack.
  logical_and,
  logical_or,
  index,
  function,
  array,
  dictionary,
  logical_not,
  unary_negate,
  add,
  subtract,
  multiply,
  divide,
  modulus,
  less,
  greater,
  less_equal,
  greater_equal,
  equal,
  not_equal,
  bitwise_and,
  bitwise_xor,
  bitwise_or,
  // Its spelling has 15 characters and, with the terminating null, fills a table row of 16. A
  // longer name needs wider rows.
  bitwise_lshift,
  bitwise_rshift,
  bitwise_negate,
  // Must stay last: its value, 27, is the number of spellings, and so the index that a search
  // reaches when it finds nothing.
  none,  // Any other name.
};

namespace implementation {

// In the order of operator_t. The parser's operator names point into this table, so that their
// address alone tells which they are.
inline constexpr char operator_spellings[][16] = {".variable",
                                                  ".ifelse",
                                                  ".and",
                                                  ".or",
                                                  ".index",
                                                  ".function",
                                                  ".array",
                                                  ".dictionary",
                                                  ".not",
                                                  ".unary_negate",
                                                  ".add",
                                                  ".subtract",
                                                  ".multiply",
                                                  ".divide",
                                                  ".modulus",
                                                  ".less",
                                                  ".greater",
                                                  ".less_equal",
                                                  ".greater_equal",
                                                  ".equal",
                                                  ".not_equal",
                                                  ".bitwise_and",
                                                  ".bitwise_xor",
                                                  ".bitwise_or",
                                                  ".bitwise_lshift",
                                                  ".bitwise_rshift",
                                                  ".bitwise_negate"};
// Compares the counts only. Two spellings in swapped places would still compile, and each would
// then stand for the other's operator.
static_assert(std::size(operator_spellings) == static_cast<std::size_t>(operator_t::none));

}  // namespace implementation

// The code must be a compile-time constant. For example, operator_t::add is 10, and row 10 of the
// table holds ".add".
consteval static_name_t operator_name(operator_t code) {
  return static_name_t(implementation::operator_spellings[static_cast<std::size_t>(code)]);
}

}  // namespace tamrel
