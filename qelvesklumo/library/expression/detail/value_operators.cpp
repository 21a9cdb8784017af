/*
 * Computes the operators that need only the operand stack, reading operands from its top and
 * leaving the result in their place. Numbers are overwritten in their slot, while containers are
 * built from the moved operands before these are dropped. Casts, depth checks and the test for a
 * zero divisor come before any number or array is changed.
 */
#include <qelvesklumo/library/expression/detail/value_operators.hpp>

#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <cassert>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

// Passing through a signed 64-bit integer gives negative numbers their two's complement bits: -1
// becomes 4294967295.
std::uint32_t low_bits(double number) {
  return static_cast<std::uint32_t>(to_integer<std::int64_t>(number));
}

std::span<any_regular_t> container_contents(value_stack_t& stack, std::size_t count) {
  const auto values = stack.top(count);
  for (const any_regular_t& value : values) {
    require_shallow(value, 1);
  }
  return values;
}

// The quotient is truncated towards zero, so -7 and 3 give -1.
double integer_remainder(double left, double right) {
  // In 64 bits, the lowest dividend can be divided by -1.
  const std::int64_t dividend = to_integer<std::int32_t>(left);
  const std::int64_t divisor = to_integer<std::int32_t>(right);
  if (divisor == 0) throw std::runtime_error("modulus: division by zero");
  return static_cast<double>(dividend % divisor);
}

}  // namespace

void numeric_operator(value_stack_t& stack, operator_t code) {
  const auto operands = stack.top(2);
  const double left = operands[0].cast<double>();
  const double right = operands[1].cast<double>();
  // Whatever `try_arithmetic` declines is taken for a modulus, so callers must pass no other
  // operator. `left` was read beforehand, since a success overwrites its slot.
  if (!try_arithmetic(code, operands[0], right)) operands[0] = integer_remainder(left, right);
  stack.drop();
}

double bitwise_result(operator_t code, double left, double right) {
  const std::uint32_t a = low_bits(left);
  const std::uint32_t b = low_bits(right);
  switch (code) {
    case operator_t::bitwise_and: return a & b;
    case operator_t::bitwise_xor: return a ^ b;
    case operator_t::bitwise_or: return a | b;
    // Shifting a 32-bit value by 32 or more is undefined, so the distance wraps: 1 shifted left by
    // 33 gives 2.
    case operator_t::bitwise_lshift: return a << (b % 32);
    default: assert(code == operator_t::bitwise_rshift); return a >> (b % 32);
  }
}

double bitwise_complement(double operand) { return ~low_bits(operand); }

void equality_operator(value_stack_t& stack, bool wanted) {
  const auto operands = stack.top(2);
  stack.replace(2, (operands[0] == operands[1]) == wanted);
}

void array_operator(value_stack_t& stack, std::size_t count) {
  const auto elements = container_contents(stack, count);
  // The array is complete before `replace` drops the slots that its elements were moved from.
  stack.replace(count,
                array_t(std::move_iterator(elements.begin()), std::move_iterator(elements.end())));
}

// The values are moved out of their slots, so a caller should only drop the pairs afterwards, not
// read them. A count of 2 covers four slots: name, value, name, value.
dictionary_t make_dictionary(value_stack_t& stack, std::size_t count) {
  const auto values = container_contents(stack, 2 * count);
  dictionary_t dictionary;
  for (std::size_t key = 0; key < values.size(); key += 2) {
    dictionary.insert({values[key].cast<name_t>(), std::move(values[key + 1])});
  }
  return dictionary;
}

void dictionary_operator(value_stack_t& stack, std::size_t count) {
  dictionary_t dictionary = make_dictionary(stack, count);
  stack.replace(2 * count, std::move(dictionary));
}

}  // namespace tamrel::implementation
