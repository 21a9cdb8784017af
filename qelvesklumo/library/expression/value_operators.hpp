#pragma once

#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/expression/value_stack.hpp>

#include <cstddef>

// The operators that need nothing but the stack. Each replaces its operands with its result, and
// throws bad_cast for an operand of the wrong type.

namespace tamrel::implementation {

template <typename T, typename Operation>
void unary_operator(value_stack_t& stack, Operation operation) {
  T& operand = stack.top_as<T>();
  operand = operation(operand);
}

// `operation` takes two doubles and returns a double or a bool.
template <typename Operation>
void numeric_operator(value_stack_t& stack, Operation operation) {
  const auto operands = stack.top(2);
  const double left = operands[0].cast<double>();
  const double right = operands[1].cast<double>();
  operands[0] = operation(left, right);
  stack.drop();
}

// Of the operands as 32-bit integers, with the sign of `left`. Throws std::runtime_error if
// `right` is then zero.
double integer_remainder(double left, double right);

// These work on the low 32 bits of their operands, and give an unsigned result.
double bitwise_result(operator_t code, double left, double right);
double bitwise_complement(double operand);

// Replaces the top two values with whether their equality is as `wanted`.
void equality_operator(value_stack_t& stack, bool wanted);

// Removes the count that precedes `.array` or `.dictionary`.
std::size_t pop_count(value_stack_t& stack);

// These throw std::runtime_error rather than build a value so deeply nested that copying or
// destroying it could overflow the call stack.
void array_operator(value_stack_t& stack, std::size_t count);
void dictionary_operator(value_stack_t& stack, std::size_t count);

}  // namespace tamrel::implementation
