#pragma once

// The machine that evaluates expressions. The owner keeps it; one thread at a time. Every
// expression gives a value or an exception: bad_cast, std::runtime_error or what a lookup throws.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <functional>
#include <memory>

namespace tamrel {
namespace implementation {
class evaluator_t;
class program_t;
}  // namespace implementation

using variable_lookup_t = std::function<any_regular_t(name_t)>;
using array_function_lookup_t = std::function<any_regular_t(name_t, const array_t&)>;
using dictionary_function_lookup_t = std::function<any_regular_t(name_t, const dictionary_t&)>;
using named_index_lookup_t = std::function<any_regular_t(const any_regular_t&, name_t)>;
using numeric_index_lookup_t = std::function<any_regular_t(const any_regular_t&, std::size_t)>;
using operator_override_t =
    std::function<any_regular_t(const any_regular_t&, const any_regular_t&)>;

// An expression made ready to be evaluated many times: which operator each token names, and which
// built-in function a call reaches, is found once, here. It evaluates exactly as its tokens do, and
// a host's overrides and hooks are asked at each evaluation as there.
class QELVESKLUMO_API compiled_expression_t {
 public:
  compiled_expression_t() = default;  // The empty expression.
  explicit compiled_expression_t(const array_t& expression);

  const array_t& tokens() const noexcept;
  bool empty() const noexcept { return !program_m && tokens_m.empty(); }

 private:
  friend class virtual_machine_t;

  std::shared_ptr<const implementation::program_t> program_m;
  array_t tokens_m;  // Only where there is no program, which holds them otherwise.
  // There is no program of no tokens.
};

// Evaluates postfix token arrays on a stack of values. A name that begins with "." is an operator;
// any other token is pushed. Every array, however malformed, gives a value or an exception, and
// once the stack has grown, working with numbers and bools allocates nothing.
//
// What the machine cannot compute it asks of its hooks. A hook may evaluate on this machine and
// may replace hooks, itself included; its arguments stay valid throughout, and what it throws
// passes through. It must not destroy the machine or an expression that is being evaluated.
class QELVESKLUMO_API virtual_machine_t {
 public:
  // How deep evaluations may nest, through branches and hooks together: room for a chain of
  // 1,024 cells that each read the next from within three branches.
  static constexpr int max_nesting = 4096;

  virtual_machine_t();
  // A copy has the same hooks, overrides and stack.
  virtual_machine_t(const virtual_machine_t& other);
  virtual_machine_t& operator=(const virtual_machine_t& other);
  ~virtual_machine_t();

  // Returns the value of `expression`. Whether it succeeds or throws, it neither sees nor changes
  // what is already on the stack. Throws std::runtime_error if the expression yields no value.
  any_regular_t value_of(const array_t& expression);

  // Runs `expression` on the stack, which a well-formed expression leaves with one more value.
  // After a failure the stack keeps whatever had been pushed.
  void evaluate(const array_t& expression);

  // The value of `expression`, as value_of gives it, which must be a dictionary: throws bad_cast
  // if it is not.
  dictionary_t dictionary_of(const array_t& expression);

  // As value_of(expression.tokens()) and evaluate(expression.tokens()).
  any_regular_t value_of(const compiled_expression_t& expression);
  void evaluate(const compiled_expression_t& expression);

  // These throw std::runtime_error if the stack is empty.
  const any_regular_t& back() const;
  any_regular_t& back();
  void pop_back();

  // An empty function removes the hook. The built-in functions hide a host's of the same name; an
  // index lookup takes over all indexing by its kind of key.
  void set_variable_lookup(variable_lookup_t lookup);
  void set_array_function_lookup(array_function_lookup_t lookup);
  void set_dictionary_function_lookup(dictionary_function_lookup_t lookup);
  void set_named_index_lookup(named_index_lookup_t lookup);
  void set_numeric_index_lookup(numeric_index_lookup_t lookup);

  // Has `function` replace the top two values wherever the operator `name` occurs, however many
  // operands that operator ordinarily takes.
  void override_operator(name_t name, operator_override_t function);

 private:
  std::unique_ptr<implementation::evaluator_t> evaluator_m;
};

}  // namespace tamrel
