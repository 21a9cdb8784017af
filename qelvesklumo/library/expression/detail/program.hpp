#pragma once

#include <qelvesklumo/library/expression/detail/builtin_functions.hpp>
#include <qelvesklumo/library/expression/operators.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstdint>
#include <memory>
#include <new>
#include <span>

namespace tamrel::implementation {

class program_t;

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
  bool ends_code = false;  // A branch whose operator is the last token.
  operator_t code = operator_t::none;
  // What the kind works on.
  union {
    double number = 0;
    name_t name;
    array_function_t builtin;
    const program_t* first;
    const any_regular_t* token;  // That of a push, in the program's tokens.
  };
  union {
    int count = -1;           // Of a call.
    const program_t* second;  // Of a branch.
  };
};

// A token array with the instruction for each of its tokens, and the code that they run, made
// likewise. The instructions follow the program in its allocation, which starts a cache line, so
// that a short program is read from a line or two; the programs that it owns follow them.
class program_t {
 public:
  // A program whose instructions push the tokens, with room for the programs of the arrays among
  // them.
  static std::unique_ptr<program_t> make(const array_t& tokens);
  void operator delete(program_t* program, std::destroying_delete_t) noexcept;
  ~program_t();

  const array_t& tokens() const noexcept { return tokens_m; }
  std::span<instruction_t> instructions() noexcept { return {first_instruction(), size_m}; }
  std::span<const instruction_t> instructions() const noexcept {
    return {reinterpret_cast<const instruction_t*>(this + 1), size_m};
  }

  // Takes a program that the instructions run, within the room that `make` left.
  void adopt(std::unique_ptr<program_t> nested) noexcept;

 private:
  // The maker's budget keeps a program's tokens far below the reach of the count.
  explicit program_t(const array_t& tokens)
      : size_m(static_cast<std::uint32_t>(tokens.size())), tokens_m(tokens) {}

  static constexpr std::align_val_t alignment{64};

  instruction_t* first_instruction() noexcept { return reinterpret_cast<instruction_t*>(this + 1); }
  program_t** first_nested() noexcept {
    return reinterpret_cast<program_t**>(first_instruction() + size_m);
  }

  std::uint32_t size_m;
  std::uint32_t nested_m = 0;
  array_t tokens_m;
};

static_assert(sizeof(instruction_t) == 24 && sizeof(program_t) % alignof(instruction_t) == 0);

}  // namespace tamrel::implementation
