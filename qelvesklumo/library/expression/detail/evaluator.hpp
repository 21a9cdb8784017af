#pragma once

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/detail/program.hpp>
#include <qelvesklumo/library/expression/detail/token_lookahead.hpp>
#include <qelvesklumo/library/expression/detail/value_stack.hpp>
#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <vector>

namespace tamrel::implementation {

struct machine_hooks_t {
  variable_lookup_t variable_m;
  array_function_lookup_t array_function_m;
  dictionary_function_lookup_t dictionary_function_m;
  named_index_lookup_t named_index_m;
  numeric_index_lookup_t numeric_index_m;
  std::map<name_t, operator_override_t> overrides_m;
};

// The workings of a virtual_machine_t.
class evaluator_t {
 public:
  evaluator_t() = default;
  evaluator_t(const evaluator_t& other);
  evaluator_t& operator=(const evaluator_t& other);

  any_regular_t value_of(const array_t& expression);
  void evaluate(const array_t& expression);
  dictionary_t dictionary_of(const array_t& expression);
  // The same, for the program of an expression. Inline, since a sheet evaluates one for each cell
  // that it calculates.
  any_regular_t value_of(const program_t& program) {
    const value_stack_t::frame_t frame(stack_m);
    evaluate(program);
    return stack_m.pop();
  }
  void evaluate(tokens_t tokens);
  void evaluate(const program_t& program) {
    if (nesting_m == virtual_machine_t::max_nesting) throw_nested_too_deeply();
    if (nesting_m == 0) popped_code_m = 0;
    const scoped_value_t nesting(nesting_m, nesting_m + 1);
    run(program);
  }

  value_stack_t& stack() { return stack_m; }

  // Changing the result does not disturb a hook that is running.
  machine_hooks_t& edit_hooks();

 private:
  // Runs the tokens, or the program's, within the nesting of an evaluation.
  void run(tokens_t tokens);
  void run(const program_t& program);

  // Runs the first of `tokens`, exactly as the language defines it, and returns the rest.
  tokens_t step(tokens_t tokens);
  void apply(operator_t code);
  // The instructions that a number takes, when arithmetic follows it.
  template <class Operation>
  std::size_t take_literal(double number, Operation operation);
  bool apply_to_numbers(operator_t code);

  // Returns false, having done nothing, unless the host has overridden the operator.
  bool operator_override(name_t name);

  // As `step`, but they may run a common sequence of tokens at once, with the same effect but
  // without copying its operands to the stack. The rest that they return need not lie in
  // `tokens`: it may be a branch of the expression.
  tokens_t advance_over_other(tokens_t tokens);
  tokens_t advance_over_code(tokens_t tokens);
  tokens_t advance_over_array(tokens_t tokens);

  void ifelse_operator();
  void logical_operator(operator_t code);
  void bitwise_operator(operator_t code);
  void index_operator();
  void function_operator();

  // The rest of those operators, once the operands that are passed are off the stack.
  void finish_ifelse(const array_t& then_branch, const array_t& else_branch);
  template <class Code>
  void finish_logical(operator_t code, const Code& right);

  // Calls a built-in function with the top `count` values as its arguments.
  void call_builtin(array_function_t builtin, std::size_t count);
  void finish_bitwise(operator_t code);

  any_regular_t look_up(name_t name);

  // Removes an array that is about to be evaluated, and returns the value that holds it.
  any_regular_t pop_code();

  template <class Hook, class... Arguments>
  any_regular_t call_hook(const Hook& hook, const Arguments&... arguments);
  template <std::size_t Count, class Hook>
  void replace_by_hook(const Hook& hook);

  value_stack_t stack_m;
  std::unique_ptr<machine_hooks_t> hooks_m = std::make_unique<machine_hooks_t>();
  // Replaced during an evaluation, and so perhaps still running.
  std::vector<std::unique_ptr<machine_hooks_t>> retired_hooks_m;
  int nesting_m = 0;
  int popped_code_m = 0;  // Calls of pop_code in the outermost evaluation.
};

}  // namespace tamrel::implementation
