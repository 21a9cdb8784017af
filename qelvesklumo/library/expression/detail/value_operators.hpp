#pragma once

#include <qelvesklumo/library/expression/detail/value_stack.hpp>
#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <cstddef>
#include <memory>

// The operators that need nothing but the stack. Each replaces its operands with its result, and
// throws bad_cast for an operand of the wrong type.

namespace tamrel::implementation {

template <class T, class Operation>
void unary_operator(value_stack_t& stack, Operation operation) {
  T& operand = stack.top_as<T>();
  operand = operation(operand);
}

// If `code` is plain arithmetic or an order comparison and `left` is a number, makes `left` the
// result and returns true. Otherwise does nothing. A number needs no destruction, so a flag simply
// takes its place.
[[gnu::always_inline]] inline bool try_arithmetic(operator_t code, any_regular_t& left,
                                                  double right) {
  double* const number = left.get_if<double>();
  if (!number) return false;
  switch (code) {
    case operator_t::add: *number += right; return true;
    case operator_t::subtract: *number -= right; return true;
    case operator_t::multiply: *number *= right; return true;
    case operator_t::divide: *number /= right; return true;
    case operator_t::less: std::construct_at(&left, *number < right); return true;
    case operator_t::greater: std::construct_at(&left, *number > right); return true;
    case operator_t::less_equal: std::construct_at(&left, *number <= right); return true;
    case operator_t::greater_equal: std::construct_at(&left, *number >= right); return true;
    default: return false;
  }
}

// Those of try_arithmetic, and `.modulus`. That works on 32-bit integers, gives the sign of its
// left operand, and throws std::runtime_error if the right one is zero.
void numeric_operator(value_stack_t& stack, operator_t code);

// These work on the low 32 bits of their operands, and give an unsigned result.
double bitwise_result(operator_t code, double left, double right);
double bitwise_complement(double operand);

// Replaces the top two values with whether their equality is as `wanted`.
void equality_operator(value_stack_t& stack, bool wanted);

// Removes the count that precedes `.array` or `.dictionary`.
inline std::size_t pop_count(value_stack_t& stack) {
  const int count = to_integer<int>(stack.pop_as<double>());
  if (count < 0) throw_invalid_expression();
  return static_cast<std::size_t>(count);
}

// These throw std::runtime_error rather than build a value so deeply nested that copying or
// destroying it could overflow the call stack.
void array_operator(value_stack_t& stack, std::size_t count);
void dictionary_operator(value_stack_t& stack, std::size_t count);
// The dictionary of the top `count` pairs of a name and a value, which stay on the stack.
dictionary_t make_dictionary(value_stack_t& stack, std::size_t count);

}  // namespace tamrel::implementation
