/*
 * Translates a token array into a program that holds one instruction for each token, chosen by
 * looking at that token and the few after it. `program_t::make` lays out a single block in which
 * every instruction starts as a push. `program_maker_t` then overwrites the ones for which it
 * knows something better. Arrays that a branch, logical or bitwise operator will run are
 * translated by recursion and adopted by the enclosing program, which deletes them with itself.
 * One refused array refuses the whole expression, so the result is a complete program or null.
 */
#include <qelvesklumo/library/expression/detail/program_maker.hpp>

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/detail/find_operator.hpp>
#include <qelvesklumo/library/expression/detail/token_lookahead.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace tamrel::implementation {

std::unique_ptr<program_t> program_t::make(const array_t& tokens) {
  // One pointer slot is reserved for each array directly among the tokens. That is enough because
  // the maker translates an array at most once per index.
  const std::size_t arrays = static_cast<std::size_t>(std::ranges::count_if(
      tokens, [](const any_regular_t& token) { return token.holds<array_t>(); }));
  const std::size_t size =
      sizeof(program_t) + tokens.size() * sizeof(instruction_t) + arrays * sizeof(program_t*);
  void* memory = ::operator new(size, alignment);
  program_t* program;
  try {
    program = ::new (memory) program_t(tokens);
  } catch (...) {
    ::operator delete(memory, alignment);
    throw;
  }
  // The tokens are those of the program's own copy, which its instructions point into.
  const array_t& own = program->tokens_m;
  // Starting from a push means that the maker need only touch tokens with a better instruction.
  // Strings, flags and arrays that no operator here runs stay as they are.
  for (std::size_t i = 0; i != own.size(); ++i) {
    ::new (program->first_instruction() + i)
        instruction_t{.kind = instruction_kind_t::push, .token = &own[i]};
  }
  return std::unique_ptr<program_t>(program);
}

program_t::~program_t() {
  // Only the first `nested_m` slots have been written; those after them are raw memory.
  for (program_t* nested : std::span(first_nested(), nested_m)) {
    delete nested;
  }
}

// A destroying delete receives the object still alive, so it has to run the destructor itself. The
// memory goes back through the aligned form that matches the allocation in `make`.
void program_t::operator delete(program_t* program, std::destroying_delete_t) noexcept {
  program->~program_t();
  ::operator delete(program, alignment);
}

// There is no bounds check: a caller must not adopt more programs than `make` counted arrays.
void program_t::adopt(std::unique_ptr<program_t> nested) noexcept {
  first_nested()[nested_m++] = nested.release();
}

namespace {

// The built-in function that `tokens` call if they begin with `.array`, a name and `.function`.
array_function_t builtin_called(tokens_t tokens) {
  // `operator_at` gives none past the end, so `tokens[1]` is read only once a third token is known
  // to exist.
  const bool is_call = operator_at(tokens, 0) == operator_t::array &&
                       operator_at(tokens, 2) == operator_t::function && tokens[1].holds<name_t>();
  return is_call ? find_array_function(tokens[1].cast<name_t>()) : nullptr;
}

// The kind of a number that `next` follows.
instruction_kind_t literal_kind(operator_t next) {
  // Any other operator, such as `less`, keeps the general kind, and the caller stores it in
  // `code`.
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
    // The budget is charged before anything is allocated and is shared with the nested calls. An
    // expression of 5 tokens that runs two arrays of 10 costs 25. Once it is negative, it stays so
    // and all further calls fail.
    budget_m -= static_cast<std::ptrdiff_t>(expression.size());
    if (budget_m < 0 || depth > virtual_machine_t::max_nesting) return nullptr;

    std::unique_ptr<program_t> program = program_t::make(expression);
    const std::span<instruction_t> instructions = program->instructions();
    const tokens_t tokens(program->tokens().begin(), program->tokens().end());
    std::vector<const program_t*> code(tokens.size());
    // The program of the array at `index`, made once however many instructions run it.
    const auto code_at = [&](std::size_t index) {
      if (!code[index]) {
        auto nested = make(tokens[index].cast<array_t>(), depth + 1);
        code[index] = nested.get();
        if (nested) program->adopt(std::move(nested));
      }
      return code[index];
    };

    // Tokens that an earlier instruction may take along still get their own, so that instruction i
    // belongs to token i. With the parser's names, `2 3 .add` becomes a literal with no operator,
    // an `add_literal` of 3 and an apply of add.
    for (std::size_t i = 0; i != tokens.size(); ++i) {
      const tokens_t rest = tokens.subspan(i);
      instruction_t& instruction = instructions[i];
      if (const double* literal = rest[0].get_if<double>()) {
        // A count of arguments, which a built-in function's call takes at once.
        const array_function_t builtin = builtin_called(rest.subspan(1));
        // A negative count cannot be stored in a call, where it means that no count was taken
        // along. It stays a plain number.
        if (const int count = to_integer<int>(*literal); builtin && count >= 0) {
          instruction = {.kind = instruction_kind_t::call, .code = operator_t::array};
          instruction.builtin = builtin;
          instruction.count = count;
        } else {
          instruction = {.kind = literal_kind(operator_at(rest, 1)), .code = operator_at(rest, 1)};
          instruction.number = *literal;
        }
      } else if (is_variable(rest)) {
        instruction = {.kind = instruction_kind_t::variable, .code = operator_at(rest, 2)};
        instruction.name = rest[0].cast<name_t>();
      } else if (is_operator(rest[0])) {
        const array_function_t builtin = builtin_called(rest);
        // `count` keeps its default of -1, since this call starts at `.array`, after the count.
        // `find_operator` also accepts spelled-out names, and gives none for an unknown one
        // without failing here.
        instruction = {.kind = builtin ? instruction_kind_t::call : instruction_kind_t::apply,
                       .code = find_operator(rest[0].cast<name_t>())};
        instruction.builtin = builtin;
      } else if (rest[0].holds<array_t>()) {
        const operator_t next = operator_at(rest, 1);
        // Finding `.ifelse` at index 2 proves that `rest[1]` exists.
        if (operator_at(rest, 2) == operator_t::ifelse && rest[1].holds<array_t>()) {
          instruction = {.kind = instruction_kind_t::branch,
                         .ends_code = rest.size() == 3,
                         .code = operator_t::ifelse};
          instruction.first = code_at(i);
          instruction.second = code_at(i + 1);
        } else if (next == operator_t::logical_and || next == operator_t::logical_or) {
          instruction = {.kind = instruction_kind_t::logical, .code = next};
          instruction.first = code_at(i);
        } else if (next == operator_t::bitwise_and || next == operator_t::bitwise_xor ||
                   next == operator_t::bitwise_or) {
          instruction = {.kind = instruction_kind_t::bitwise, .code = next};
          instruction.first = code_at(i);
        }
        // The kind is tested first because a push keeps `token` in the union that `first` shares.
        // Likewise `second` is read only for a branch, as the other kinds have `count` there.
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
