#pragma once

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace tamrel::implementation {

struct program_t;

// What the evaluator does when it comes to a token, decided once from that token and those that
// follow it, which is all that the decision depends on.
enum class instruction_kind_t : std::uint8_t {
  literal,  // A number, which the operator `code` may take at once.
  // A number followed by the arithmetic that `code` names, which takes it at once where the top
  // value is a number. These commonest operators have a kind each, so that one dispatch does it.
  add_literal,
  subtract_literal,
  multiply_literal,
  divide_literal,
  variable,  // A variable's name and `.variable`; `code` follows them.
  push,      // Any other value.
  call,      // `.array`, a name and `.function`, where the name is that of `builtin`; or, where
             // `count` is not negative, the count of its arguments and those.
  apply,     // The operator `code`.
  branch,    // `first`, `second` and `.ifelse`.
  logical,   // `first` and the logical operator `code`.
  bitwise,   // `first` and the bitwise operator `code`.
};

struct instruction_t {
  instruction_kind_t kind;
  operator_t code = operator_t::none;
  bool ends_code = false;  // A branch whose operator is the last token.
  double number = 0;
  name_t name;
  array_function_t builtin = nullptr;
  int count = -1;
  const program_t* first = nullptr;
  const program_t* second = nullptr;
  const any_regular_t* token = nullptr;  // That of a push, in the program's tokens.
};

// A token array with the instruction for each of its tokens, and the code that they run, made
// likewise.
struct program_t {
  array_t tokens_m;
  std::vector<instruction_t> instructions_m;
  std::vector<std::unique_ptr<program_t>> nested_m;
};

}  // namespace tamrel::implementation
