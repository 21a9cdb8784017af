/*
 * Puts a plain interface over an evaluator that each machine owns, and passes every call on to it.
 * An expression comes either as a token array or as a compiled_expression_t, which holds a program
 * if one was made and its tokens otherwise. The lookups and overrides are stored in the
 * evaluator's hooks, so they should be set before an expression that relies on them is evaluated.
 * back and pop_back work directly on the evaluator's stack.
 */
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <qelvesklumo/library/expression/detail/evaluator.hpp>
#include <qelvesklumo/library/expression/detail/program_maker.hpp>

#include <utility>

namespace tamrel {

using implementation::evaluator_t;

virtual_machine_t::virtual_machine_t() : evaluator_m(std::make_unique<evaluator_t>()) {}

// Copies the evaluator itself and not the pointer, so the two machines have separate evaluators.
virtual_machine_t::virtual_machine_t(const virtual_machine_t& other)
    : evaluator_m(std::make_unique<evaluator_t>(*other.evaluator_m)) {}

// Assigns into the evaluator already owned, so no new one is allocated and its address stays the
// same.
virtual_machine_t& virtual_machine_t::operator=(const virtual_machine_t& other) {
  *evaluator_m = *other.evaluator_m;
  return *this;
}

// Destroying the unique_ptr needs the complete evaluator_t, which is included here.
virtual_machine_t::~virtual_machine_t() = default;

any_regular_t virtual_machine_t::value_of(const array_t& expression) {
  return evaluator_m->value_of(expression);
}

void virtual_machine_t::evaluate(const array_t& expression) { evaluator_m->evaluate(expression); }

dictionary_t virtual_machine_t::dictionary_of(const array_t& expression) {
  return evaluator_m->dictionary_of(expression);
}

// An empty array is not given to make_program.
compiled_expression_t::compiled_expression_t(const array_t& expression)
    : program_m(expression.empty() ? nullptr : implementation::make_program(expression)) {
  // The tokens are copied only when there is no program, since a program has its own.
  if (!program_m) tokens_m = expression;
}

// The reference points into the program or this object, so it must not outlive them.
const array_t& compiled_expression_t::tokens() const noexcept {
  return program_m ? program_m->tokens() : tokens_m;
}

any_regular_t virtual_machine_t::value_of(const compiled_expression_t& expression) {
  // Without a program, the kept tokens take the same path as a plain array.
  if (!expression.program_m) return evaluator_m->value_of(expression.tokens_m);
  return evaluator_m->value_of(*expression.program_m);
}

void virtual_machine_t::evaluate(const compiled_expression_t& expression) {
  if (!expression.program_m) return evaluator_m->evaluate(expression.tokens_m);
  evaluator_m->evaluate(*expression.program_m);
}

const any_regular_t& virtual_machine_t::back() const { return evaluator_m->stack().top(); }

any_regular_t& virtual_machine_t::back() { return evaluator_m->stack().top(); }

void virtual_machine_t::pop_back() { evaluator_m->stack().drop(); }

void virtual_machine_t::set_variable_lookup(variable_lookup_t lookup) {
  evaluator_m->edit_hooks().variable_m = std::move(lookup);
}

void virtual_machine_t::set_array_function_lookup(array_function_lookup_t lookup) {
  evaluator_m->edit_hooks().array_function_m = std::move(lookup);
}

void virtual_machine_t::set_dictionary_function_lookup(dictionary_function_lookup_t lookup) {
  evaluator_m->edit_hooks().dictionary_function_m = std::move(lookup);
}

void virtual_machine_t::set_named_index_lookup(named_index_lookup_t lookup) {
  evaluator_m->edit_hooks().named_index_m = std::move(lookup);
}

void virtual_machine_t::set_numeric_index_lookup(numeric_index_lookup_t lookup) {
  evaluator_m->edit_hooks().numeric_index_m = std::move(lookup);
}

void virtual_machine_t::override_operator(name_t name, operator_override_t function) {
  // A second override of the same name replaces the first; other names keep theirs.
  evaluator_m->edit_hooks().overrides_m[name] = std::move(function);
}

}  // namespace tamrel
