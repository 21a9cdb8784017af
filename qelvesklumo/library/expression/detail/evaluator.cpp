#include <qelvesklumo/library/expression/detail/evaluator.hpp>

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/detail/find_operator.hpp>
#include <qelvesklumo/library/expression/detail/token_lookahead.hpp>
#include <qelvesklumo/library/expression/detail/value_operators.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace tamrel::implementation {
namespace {

// An array that a script has computed can run two others, each of which runs two more, and so on.
// This ends such a script in a moment, and is far beyond the needs of any other.
constexpr int max_popped_code = 100'000;

// What is no index at all becomes one that no array reaches.
std::size_t to_index(double key) {
  return key > -1 ? to_integer<std::size_t>(key) : std::numeric_limits<std::size_t>::max();
}

const any_regular_t& element_at(const array_t& array, std::size_t index) {
  if (index >= array.size()) throw std::runtime_error("index: array index out of range");
  return array[index];
}

[[noreturn]] void throw_undefined_function(name_t name) {
  throw std::logic_error(std::string("Function '") + name.c_str() + "' not defined.");
}

}  // namespace

evaluator_t::evaluator_t(const evaluator_t& other)
    : stack_m(other.stack_m), hooks_m(std::make_unique<machine_hooks_t>(*other.hooks_m)) {}

evaluator_t& evaluator_t::operator=(const evaluator_t& other) {
  if (this != &other) {
    edit_hooks() = *other.hooks_m;
    stack_m = other.stack_m;
  }
  return *this;
}

machine_hooks_t& evaluator_t::edit_hooks() {
  if (nesting_m == 0) {
    retired_hooks_m.clear();
  } else {
    hooks_m.swap(retired_hooks_m.emplace_back(std::make_unique<machine_hooks_t>(*hooks_m)));
  }
  return *hooks_m;
}

// The frame keeps whatever the hook evaluates apart from the operands of this evaluation.
template <class Hook, class... Arguments>
any_regular_t evaluator_t::call_hook(const Hook& hook, const Arguments&... arguments) {
  const value_stack_t::frame_t frame(stack_m);
  return hook(arguments...);
}

// Replaces the top `Count` values with what `hook` makes of them. They are off the stack during
// the call, since it may reallocate the stack, and return to it if the call fails.
template <std::size_t Count, class Hook>
void evaluator_t::replace_by_hook(const Hook& hook) {
  std::array<any_regular_t, Count> operands;
  std::swap_ranges(operands.begin(), operands.end(), stack_m.top(Count).begin());
  stack_m.drop(Count);
  try {
    stack_m.push(call_hook(hook, operands));
  } catch (...) {
    for (any_regular_t& operand : operands) {
      stack_m.push(std::move(operand));
    }
    throw;
  }
}

any_regular_t evaluator_t::value_of(const array_t& expression) {
  const value_stack_t::frame_t frame(stack_m);
  evaluate(expression);
  return stack_m.pop();
}

void evaluator_t::evaluate(const array_t& expression) {
  evaluate(tokens_t(expression.begin(), expression.end()));
}

void evaluator_t::evaluate(tokens_t tokens) {
  if (nesting_m == virtual_machine_t::max_nesting) throw_nested_too_deeply();
  if (nesting_m == 0) popped_code_m = 0;
  const scoped_value_t nesting(nesting_m, nesting_m + 1);
  run(tokens);
}

// An expression that ends in `.dictionary`, which the host has not overridden, has its entries
// taken from the stack into the dictionary that is returned, rather than into a value that holds
// it. The entries, their order and the errors are those of value_of.
dictionary_t evaluator_t::dictionary_of(const array_t& expression) {
  const tokens_t tokens(expression.begin(), expression.end());
  if (operator_at(tokens, tokens.size() - 1) != operator_t::dictionary ||
      hooks_m->overrides_m.contains(dictionary_k)) {
    any_regular_t value = value_of(expression);
    if (dictionary_t* dictionary = value.get_if<dictionary_t>()) return std::move(*dictionary);
    throw bad_cast(value.type_info(), type_info<dictionary_t>());
  }
  const value_stack_t::frame_t frame(stack_m);
  evaluate(tokens.first(tokens.size() - 1));
  return make_dictionary(stack_m, pop_count(stack_m));
}

// Does what `run` does with the program's tokens, with each decision that depends on them alone
// already taken.
void evaluator_t::run(const program_t& start) {
  const program_t* program = &start;
  const instruction_t* at = program->instructions().data();
  const instruction_t* end = at + program->instructions().size();
  while (at != end) {
    if (!hooks_m->overrides_m.empty()) {
      const tokens_t tokens(program->tokens().begin(), program->tokens().end());
      return run(tokens.subspan(static_cast<std::size_t>(at - program->instructions().data())));
    }
    const instruction_t& instruction = *at;
    double number = 0;
    switch (instruction.kind) {
      case instruction_kind_t::add_literal:
        at += take_literal(instruction.number, std::plus());
        continue;
      case instruction_kind_t::subtract_literal:
        at += take_literal(instruction.number, std::minus());
        continue;
      case instruction_kind_t::multiply_literal:
        at += take_literal(instruction.number, std::multiplies());
        continue;
      case instruction_kind_t::divide_literal:
        at += take_literal(instruction.number, std::divides());
        continue;
      case instruction_kind_t::literal:
        number = instruction.number;
        ++at;
        break;
      case instruction_kind_t::variable: {
        any_regular_t value = look_up(instruction.name);
        at += 2;
        const double* const found = value.get_if<double>();
        if (!found) {
          stack_m.push(std::move(value));
          continue;
        }
        number = *found;
        break;
      }
      case instruction_kind_t::push:
        stack_m.push(*instruction.token);
        ++at;
        continue;
      case instruction_kind_t::call:
        if (instruction.count < 0) {
          call_builtin(instruction.builtin, pop_count(stack_m));
          at += 3;
        } else {
          call_builtin(instruction.builtin, static_cast<std::size_t>(instruction.count));
          at += 4;
        }
        continue;
      case instruction_kind_t::apply:
        if (!apply_to_numbers(instruction.code)) apply(instruction.code);
        ++at;
        continue;
      case instruction_kind_t::branch: {
        const program_t& chosen = stack_m.pop_as<bool>() ? *instruction.first : *instruction.second;
        if (!instruction.ends_code) {
          evaluate(chosen);
          at += 3;
          continue;
        }
        if (nesting_m == virtual_machine_t::max_nesting) throw_nested_too_deeply();
        ++nesting_m;
        program = &chosen;
        at = program->instructions().data();
        end = at + program->instructions().size();
        continue;
      }
      case instruction_kind_t::logical:
        finish_logical(instruction.code, *instruction.first);
        at += 2;
        continue;
      case instruction_kind_t::bitwise:
        evaluate(*instruction.first);
        finish_bitwise(instruction.code);
        at += 2;
        continue;
      default: __builtin_unreachable();  // The maker gives every instruction one of the kinds.
    }
    // A number, or a variable whose value is one, is not pushed when arithmetic follows.
    if (!stack_m.empty() && try_arithmetic(instruction.code, stack_m.top(), number)) {
      ++at;
    } else {
      stack_m.push_number(number);
    }
  }
}

// As the shared end of `run` does for a number whose operator is known to be `operation`: the top
// value takes it, if that is a number, and the operator is passed over; otherwise it is pushed.
template <class Operation>
inline std::size_t evaluator_t::take_literal(double number, Operation operation) {
  if (!stack_m.empty()) {
    if (double* const left = stack_m.top().get_if<double>()) {
      *left = operation(*left, number);
      return 2;
    }
  }
  stack_m.push_number(number);
  return 1;
}

// Arithmetic, comparisons and equality of two numbers, which need nothing destroyed. Any other
// operator or operands are left to `apply`.
inline bool evaluator_t::apply_to_numbers(operator_t code) {
  if (!stack_m.holds(2)) return false;
  const std::span<any_regular_t> operands = stack_m.top(2);
  const double* const right = operands[1].get_if<double>();
  if (!right || !operands[0].holds<double>()) return false;
  if (code == operator_t::equal || code == operator_t::not_equal) {
    const bool equal = operands[0].cast<double>() == *right;
    std::construct_at(&operands[0], equal == (code == operator_t::equal));
  } else if (!try_arithmetic(code, operands[0], *right)) {
    return false;
  }
  stack_m.drop();
  return true;
}

void evaluator_t::run(tokens_t tokens) {
  while (!tokens.empty()) {
    if (!hooks_m->overrides_m.empty()) {
      tokens = step(tokens);
      continue;
    }

    // A number, or a variable whose value is one, is not pushed when arithmetic follows: the
    // operator takes it at once.
    double number;
    if (const double* literal = tokens[0].get_if<double>()) {
      number = *literal;
      tokens = tokens.subspan(1);
    } else if (is_variable(tokens)) {
      any_regular_t value = look_up(tokens[0].cast<name_t>());
      tokens = tokens.subspan(2);
      const double* const found = value.get_if<double>();
      if (!found) {
        stack_m.push(std::move(value));
        continue;
      }
      number = *found;
    } else {
      tokens = advance_over_other(tokens);
      continue;
    }
    if (!stack_m.empty() && try_arithmetic(operator_at(tokens, 0), stack_m.top(), number)) {
      tokens = tokens.subspan(1);
    } else {
      stack_m.push_number(number);
    }
  }
}

inline tokens_t evaluator_t::advance_over_other(tokens_t tokens) {
  const any_regular_t& token = tokens[0];
  if (is_operator(token)) {
    if (operator_at(tokens, 0) == operator_t::array) return advance_over_array(tokens);
    return step(tokens);
  }
  if (token.holds<array_t>()) return advance_over_code(tokens);
  stack_m.push(token);
  return tokens.subspan(1);
}

tokens_t evaluator_t::step(tokens_t tokens) {
  const any_regular_t& token = tokens.front();
  if (!is_operator(token)) {
    stack_m.push(token);
  } else if (const name_t name = token.cast<name_t>(); !operator_override(name)) {
    apply(find_operator(name));
  }
  return tokens.subspan(1);
}

bool evaluator_t::operator_override(name_t name) {
  const auto found = hooks_m->overrides_m.find(name);
  if (found == hooks_m->overrides_m.end()) return false;

  const operator_override_t& function = require_callable(found->second);
  replace_by_hook<2>([&](const auto& operands) { return function(operands[0], operands[1]); });
  return true;
}

// A nested array that the next operator would evaluate is evaluated where it lies.
inline tokens_t evaluator_t::advance_over_code(tokens_t tokens) {
  const array_t& code = tokens[0].cast<array_t>();
  if (operator_at(tokens, 2) == operator_t::ifelse && tokens[1].holds<array_t>()) {
    const array_t& branch = stack_m.pop_as<bool>() ? code : tokens[1].cast<array_t>();
    if (tokens.size() > 3) {
      evaluate(branch);
      return tokens.subspan(3);
    }
    // A branch that ends the expression takes its place, without a call. It still counts as a
    // nesting, until the expression ends, so that the limit does not depend on the position.
    if (nesting_m == virtual_machine_t::max_nesting) throw_nested_too_deeply();
    ++nesting_m;
    return tokens_t(branch.begin(), branch.end());
  }
  switch (const operator_t next = operator_at(tokens, 1)) {
    case operator_t::logical_and:
    case operator_t::logical_or: finish_logical(next, code); return tokens.subspan(2);
    case operator_t::bitwise_and:
    case operator_t::bitwise_xor:
    case operator_t::bitwise_or:
      evaluate(code);
      finish_bitwise(next);
      return tokens.subspan(2);
    default: stack_m.push(tokens[0]); return tokens.subspan(1);
  }
}

// A built-in function reads its arguments from the stack, so that no array is allocated for them.
tokens_t evaluator_t::advance_over_array(tokens_t tokens) {
  const std::size_t count = pop_count(stack_m);
  const bool is_call = operator_at(tokens, 2) == operator_t::function && tokens[1].holds<name_t>();
  const array_function_t builtin =
      is_call ? find_array_function(tokens[1].cast<name_t>()) : nullptr;
  if (!builtin) {
    array_operator(stack_m, count);
    return tokens.subspan(1);
  }
  call_builtin(builtin, count);
  return tokens.subspan(3);
}

void evaluator_t::call_builtin(array_function_t builtin, std::size_t count) {
  const tokens_t arguments = stack_m.top(count);
  try {
    // A function that cannot reach the machine needs no frame of its own.
    stack_m.replace(
        count, is_self_contained(builtin) ? builtin(arguments) : call_hook(builtin, arguments));
  } catch (...) {
    array_operator(stack_m, count);
    throw;
  }
}

void evaluator_t::apply(operator_t code) {
  using enum operator_t;
  switch (code) {
    case variable: return stack_m.push(look_up(stack_m.pop_as<name_t>()));
    case ifelse: return ifelse_operator();
    case logical_and:
    case logical_or: return logical_operator(code);
    case index: return index_operator();
    case function: return function_operator();
    case array: return array_operator(stack_m, pop_count(stack_m));
    case dictionary: return dictionary_operator(stack_m, pop_count(stack_m));
    case logical_not: return unary_operator<bool>(stack_m, std::logical_not());
    case unary_negate: return unary_operator<double>(stack_m, std::negate());
    case add:
    case subtract:
    case multiply:
    case divide:
    case modulus:
    case less:
    case greater:
    case less_equal:
    case greater_equal: return numeric_operator(stack_m, code);
    case equal:
    case not_equal: return equality_operator(stack_m, code == equal);
    case bitwise_and:
    case bitwise_xor:
    case bitwise_or:
    case bitwise_lshift:
    case bitwise_rshift: return bitwise_operator(code);
    case bitwise_negate: return unary_operator<double>(stack_m, bitwise_complement);
    case none: throw_unknown_operator();
  }
}

inline any_regular_t evaluator_t::look_up(name_t name) {
  if (!hooks_m->variable_m) throw std::logic_error("No variable lookup installed.");
  return call_hook(hooks_m->variable_m, name);
}

// The array may be shared with the caller's expression, which evaluating it leaves as it was.
any_regular_t evaluator_t::pop_code() {
  if (popped_code_m == max_popped_code) throw std::runtime_error("Expression too complex.");
  ++popped_code_m;
  return stack_m.pop_holding<array_t>();
}

void evaluator_t::ifelse_operator() {
  const any_regular_t else_branch = stack_m.pop_holding<array_t>();
  finish_ifelse(pop_code().cast<array_t>(), else_branch.cast<array_t>());
}

inline void evaluator_t::finish_ifelse(const array_t& then_branch, const array_t& else_branch) {
  evaluate(stack_m.pop_as<bool>() ? then_branch : else_branch);
}

void evaluator_t::logical_operator(operator_t code) {
  finish_logical(code, pop_code().cast<array_t>());
}

template <class Code>
void evaluator_t::finish_logical(operator_t code, const Code& right) {
  const bool is_decided = stack_m.top_as<bool>() == (code == operator_t::logical_or);
  if (is_decided) return;
  stack_m.drop();
  evaluate(right);
  if (!stack_m.top().holds<bool>()) throw std::bad_cast();
}

void evaluator_t::bitwise_operator(operator_t code) {
  if (stack_m.top().holds<array_t>()) {
    evaluate(pop_code().cast<array_t>());
  } else if (!stack_m.top().holds<double>()) {
    throw std::logic_error("unknown type");
  }
  finish_bitwise(code);
}

void evaluator_t::finish_bitwise(operator_t code) {
  const double right = stack_m.pop_as<double>();
  double& left = stack_m.top_as<double>();
  left = bitwise_result(code, left, right);
}

void evaluator_t::index_operator() {
  replace_by_hook<2>([&hooks = *hooks_m](const auto& operands) -> any_regular_t {
    const any_regular_t& container = operands[0];
    const any_regular_t& key = operands[1];
    if (const name_t* name = key.get_if<name_t>()) {
      if (hooks.named_index_m) return hooks.named_index_m(container, *name);
      return dictionary_get(container.cast<dictionary_t>(), *name);
    }
    const std::size_t index = to_index(key.cast<double>());
    if (hooks.numeric_index_m) return hooks.numeric_index_m(container, index);
    return element_at(container.cast<array_t>(), index);
  });
}

void evaluator_t::function_operator() {
  const name_t name = stack_m.pop_as<name_t>();
  replace_by_hook<1>([name, &hooks = *hooks_m](const auto& operands) {
    const any_regular_t& arguments = operands[0];
    if (const array_t* unnamed = arguments.get_if<array_t>()) {
      if (const auto builtin = find_array_function(name)) return builtin(*unnamed);
      if (hooks.array_function_m) return hooks.array_function_m(name, *unnamed);
    } else {
      const dictionary_t& named = arguments.cast<dictionary_t>();
      if (const auto builtin = find_dictionary_function(name)) return builtin(named);
      if (hooks.dictionary_function_m) return hooks.dictionary_function_m(name, named);
    }
    throw_undefined_function(name);
  });
}

}  // namespace tamrel::implementation
