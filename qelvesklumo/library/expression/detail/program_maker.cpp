#include <qelvesklumo/library/expression/detail/program_maker.hpp>

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/detail/find_operator.hpp>
#include <qelvesklumo/library/expression/detail/token_lookahead.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace tamrel::implementation {
namespace {

// The built-in function that `tokens` call if they begin with `.array`, a name and `.function`.
array_function_t builtin_called(tokens_t tokens) {
  const bool is_call = operator_at(tokens, 0) == operator_t::array &&
                       operator_at(tokens, 2) == operator_t::function && tokens[1].holds<name_t>();
  return is_call ? find_array_function(tokens[1].cast<name_t>()) : nullptr;
}

// The kind of a number that `next` follows.
instruction_kind_t literal_kind(operator_t next) {
  switch (next) {
    case operator_t::add: return instruction_kind_t::add_literal;
    case operator_t::subtract: return instruction_kind_t::subtract_literal;
    case operator_t::multiply: return instruction_kind_t::multiply_literal;
    case operator_t::divide: return instruction_kind_t::divide_literal;
    default: return instruction_kind_t::literal;
  }
}

// Decides for each token what the evaluator's loop, arriving there, would do with it and with those
// that follow it.
class program_maker_t {
 public:
  std::unique_ptr<program_t> make(const array_t& expression, int depth) {
    budget_m -= static_cast<std::ptrdiff_t>(expression.size());
    if (budget_m < 0 || depth > virtual_machine_t::max_nesting) return nullptr;

    auto program = std::make_unique<program_t>();
    program->tokens_m = expression;
    const tokens_t tokens(std::as_const(program->tokens_m).begin(), program->tokens_m.end());
    std::vector<const program_t*> code(tokens.size());
    // The program of the array at `index`, made once however many instructions run it.
    const auto code_at = [&](std::size_t index) {
      if (!code[index]) {
        auto nested = make(tokens[index].cast<array_t>(), depth + 1);
        code[index] = nested.get();
        if (nested) program->nested_m.push_back(std::move(nested));
      }
      return code[index];
    };

    program->instructions_m.reserve(tokens.size());
    for (std::size_t i = 0; i != tokens.size(); ++i) {
      const tokens_t rest = tokens.subspan(i);
      instruction_t& instruction = program->instructions_m.emplace_back(
          instruction_t{.kind = instruction_kind_t::push, .token = &rest[0]});
      if (const double* literal = rest[0].get_if<double>()) {
        // A count of arguments, which a built-in function's call takes at once.
        const array_function_t builtin = builtin_called(rest.subspan(1));
        if (const int count = to_integer<int>(*literal); builtin && count >= 0) {
          instruction = {instruction_kind_t::call, operator_t::array};
          instruction.builtin = builtin;
          instruction.count = count;
        } else {
          instruction = {literal_kind(operator_at(rest, 1)), operator_at(rest, 1)};
          instruction.number = *literal;
        }
      } else if (is_variable(rest)) {
        instruction = {instruction_kind_t::variable, operator_at(rest, 2)};
        instruction.name = rest[0].cast<name_t>();
      } else if (is_operator(rest[0])) {
        const array_function_t builtin = builtin_called(rest);
        instruction = {builtin ? instruction_kind_t::call : instruction_kind_t::apply,
                       find_operator(rest[0].cast<name_t>())};
        instruction.builtin = builtin;
      } else if (rest[0].holds<array_t>()) {
        const operator_t next = operator_at(rest, 1);
        if (operator_at(rest, 2) == operator_t::ifelse && rest[1].holds<array_t>()) {
          instruction = {instruction_kind_t::branch, operator_t::ifelse, rest.size() == 3};
          instruction.first = code_at(i);
          instruction.second = code_at(i + 1);
        } else if (next == operator_t::logical_and || next == operator_t::logical_or) {
          instruction = {instruction_kind_t::logical, next};
          instruction.first = code_at(i);
        } else if (next == operator_t::bitwise_and || next == operator_t::bitwise_xor ||
                   next == operator_t::bitwise_or) {
          instruction = {instruction_kind_t::bitwise, next};
          instruction.first = code_at(i);
        }
        if (instruction.kind != instruction_kind_t::push &&
            (!instruction.first ||
             (instruction.kind == instruction_kind_t::branch && !instruction.second))) {
          return nullptr;
        }
      }
    }
    return program;
  }

 private:
  // Tokens in all, counting an array each time that it occurs.
  std::ptrdiff_t budget_m = 100'000;
};

}  // namespace

std::unique_ptr<const program_t> make_program(const array_t& expression) {
  return program_maker_t().make(expression, 0);
}

}  // namespace tamrel::implementation
