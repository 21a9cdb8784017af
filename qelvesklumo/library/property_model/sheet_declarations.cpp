/*
 * Adds declarations to a sheet: cells go into `impl_m->cells_m`, relations into
 * `impl_m->relations_m`. The expressions of outputs, logic cells, invariants, interfaces and
 * relations are compiled against the cells stored so far, so the order of declarations decides
 * which variables are bound to a cell at once. Initializers are instead evaluated immediately, on
 * a cell that is not yet stored. An interface takes two cells under one name, the output half
 * pointing to the input half, and a relation may name only interfaces that already exist.
 */
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/property_model/detail/errors.hpp>
#include <qelvesklumo/library/property_model/detail/sheet_implementation.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

// A declaration builds its cell aside and stores it only once nothing can fail.

namespace tamrel {
namespace {

using namespace implementation;
using enum access_specifier_t;

cell_t make_cell(access_specifier_t kind, name_t name, formula_t formula = {}) {
  return {.kind_m = kind, .name_m = name, .formula_m = std::move(formula)};
}

// Adds the cells that the variables of `tokens`, and of the code in them, name to `variables`.
void resolve_variables(const cell_store_t& cells, const array_t& tokens,
                       std::vector<resolved_variable_t>& variables) {
  for (std::size_t i = 0; i != tokens.size(); ++i) {
    // Nested code shares the one `variables` list, so a variable used both inside and outside it
    // is listed once.
    if (const array_t* code = tokens[i].get_if<array_t>()) {
      resolve_variables(cells, *code, variables);
      continue;
    }
    const name_t* name = tokens[i].get_if<name_t>();
    // A variable is a name directly followed by `variable_k`. In `a variable_k b variable_k`,
    // index 0 yields a, index 1 is skipped because b follows it, and index 2 yields b. The last
    // token has no successor and so never counts.
    const name_t* next = i + 1 != tokens.size() ? tokens[i + 1].get_if<name_t>() : nullptr;
    if (!name || !next || *next != variable_k) continue;
    cell_t* cell = cells.find(*name);
    // Compares the pointers from `c_str`, not the characters, so two names match only if they
    // share one string.
    const auto known = [name](const resolved_variable_t& variable) {
      return variable.name_m.c_str() == name->c_str();
    };
    if (cell && std::none_of(variables.begin(), variables.end(), known)) {
      // The formula keeps this pointer, so a stored cell must stay at its address for as long as
      // formulas refer to it.
      variables.push_back({*name, cell});
    }
  }
}

// An expression that a sheet calculates, whose variables are found by name here, once, rather than
// at each read, and whose operators and built-in functions are found once too. A cell declared
// later is still found by name.
formula_t compile(const cell_store_t& cells, array_t expression, const line_position_t& position) {
  formula_t formula{std::move(expression), position};
  // Reads `formula.expression_m` because the parameter was moved from above.
  resolve_variables(cells, formula.expression_m, formula.variables_m);
  formula.compiled_m = compiled_expression_t(formula.expression_m);
  return formula;
}

// `position` is null for a declaration that comes from no script.
void require_free_name(const cell_store_t& cells, name_t name, const line_position_t* position) {
  if (!cells.find(name)) return;
  const std::string message = about_cell("cell named '", name, "'already exists.");
  // A script's duplicate is reported with its place in the text, a host's as a plain logic_error.
  if (position) throw stream_error_t(message, *position);
  throw std::logic_error(message);
}

// The cell is moved from only after the name check, which also reads its name and position.
void declare(cell_store_t& cells, cell_t&& cell) {
  require_free_name(cells, cell.name_m, &cell.formula_m.position_m);
  cells.add(std::move(cell));
}

// Returns the stored input half.
cell_t& store_interface(cell_store_t& cells, cell_t&& input_half, formula_t definition) {
  // Made first because it needs the name of `input_half`, which the next line moves away.
  cell_t output_half = make_cell(interface_output, input_half.name_m, std::move(definition));
  // The address taken here must survive the second `add` as well as later ones. Looking up the
  // shared name is expected to give the output half, as `require_interface_cells` accepts no other
  // kind.
  output_half.interface_input_m = &cells.add(std::move(input_half));
  return *cells.add(std::move(output_half)).interface_input_m;
}

void require_interface_cells(const cell_store_t& cells, std::span<const sheet_t::relation_t> terms,
                             const line_position_t& position) {
  // All missing names are gathered so that the error names the least of them, whatever the order
  // of the terms: with z and then b missing, it names b.
  std::vector<name_t> missing;
  for (const sheet_t::relation_t& term : terms) {
    for (name_t name : term.name_set_m) {
      const cell_t* cell = cells.find(name);
      if (!cell || cell->kind_m != interface_output) missing.push_back(name);
    }
  }
  // Without this return, the line below would dereference the end of an empty vector.
  if (missing.empty()) return;
  const name_t first = *std::min_element(missing.begin(), missing.end());
  throw stream_error_t(about_cell("interface cell ", first, " does not exist."), position);
}

}  // namespace

void sheet_t::add_input(name_t name, const line_position_t& position, const array_t& initializer) {
  cell_t cell = make_cell(input, name, {initializer, position});
  // An input without an initializer is legal and keeps the value that a new cell has. Evaluating
  // before the cell is stored means that a failing initializer leaves the sheet as it was.
  if (!initializer.empty()) impl_m->calculator_m.initialize_one(cell);
  cell_set_t::require_room_for(impl_m->cells_m.size());
  declare(impl_m->cells_m, std::move(cell));
}

void sheet_t::add_output(name_t name, const line_position_t& position, const array_t& expression) {
  // `compile` runs before `declare` stores the cell, so an expression that names its own cell does
  // not find it here. A duplicate name is reported only after the expression has compiled.
  declare(impl_m->cells_m, make_cell(output, name, compile(impl_m->cells_m, expression, position)));
}

void sheet_t::add_constant(name_t name, const line_position_t& position,
                           const array_t& initializer) {
  cell_t cell = make_cell(constant, name, {initializer, position});
  // Unlike in `add_input`, this runs for an empty initializer too.
  impl_m->calculator_m.initialize_one(cell);
  declare(impl_m->cells_m, std::move(cell));
}

void sheet_t::add_constant(name_t name, any_regular_t value) {
  require_free_name(impl_m->cells_m, name, nullptr);
  // The value is assigned after the cell is stored, which is fine because moving an any_regular_t
  // cannot throw. The cell has an empty formula.
  impl_m->cells_m.add(make_cell(constant, name)).value_m = std::move(value);
}

void sheet_t::add_logic(name_t name, const line_position_t& position, const array_t& expression) {
  declare(impl_m->cells_m, make_cell(logic, name, compile(impl_m->cells_m, expression, position)));
}

void sheet_t::add_invariant(name_t name, const line_position_t& position,
                            const array_t& expression) {
  declare(impl_m->cells_m,
          make_cell(invariant, name, compile(impl_m->cells_m, expression, position)));
}

void sheet_t::add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                            array_t initializer, const line_position_t& expression_position,
                            array_t expression) {
  cell_store_t& cells = impl_m->cells_m;
  cell_set_t::require_room_for(cells.size());
  // Noted now, since the next statement moves `initializer` away and the answer is needed twice
  // below.
  const bool initialized = !initializer.empty();
  cell_t input_half =
      make_cell(interface_input, name, {std::move(initializer), initializer_position});
  input_half.linked_m = linked;
  if (initialized) impl_m->calculator_m.initialize_one(input_half);

  // `store_interface` does not check the name, so it must be done here, once for both halves. The
  // error points to the expression if there is one, otherwise to the initializer.
  require_free_name(cells, name, expression.empty() ? &initializer_position : &expression_position);
  // `std::move` only passes a reference here; the input half is moved from inside
  // `store_interface`, after `compile` has succeeded. If compiling throws, neither half is stored.
  cell_t& stored = store_interface(cells, std::move(input_half),
                                   compile(cells, std::move(expression), expression_position));
  // Only an initialized interface is ranked, and it is the input half that is.
  if (initialized) impl_m->rank_highest(stored);
}

void sheet_t::add_interface(name_t name, any_regular_t value) {
  cell_store_t& cells = impl_m->cells_m;
  cell_set_t::require_room_for(cells.size());
  cell_t input_half = make_cell(interface_input, name);
  // An interface from a host is linked and ranked in every case, as it has no flag or initializer
  // to decide by.
  input_half.linked_m = true;
  input_half.value_m = std::move(value);

  require_free_name(cells, name, nullptr);
  impl_m->rank_highest(store_interface(cells, std::move(input_half), {}));
}

void sheet_t::add_relation(const line_position_t& position, const array_t& conditional,
                           std::span<const relation_t> terms) {
  // Must come first: it guarantees that `find` below returns no null pointer.
  require_interface_cells(impl_m->cells_m, terms, position);

  std::vector<term_t> linked_terms;
  for (const relation_t& term : terms) {
    std::vector<cell_t*> targets;
    targets.reserve(term.name_set_m.size());
    for (name_t name : term.name_set_m) {
      targets.push_back(impl_m->cells_m.find(name));
    }
    // Each term is compiled with its own position, so that its errors point to the term and not to
    // the whole relation.
    linked_terms.push_back(
        {std::move(targets), compile(impl_m->cells_m, term.expression_m, term.position_m)});
  }
  // The clause is added last, so a term or condition that fails to compile leaves the relations
  // unchanged.
  impl_m->relations_m.add_clause(compile(impl_m->cells_m, conditional, position),
                                 std::move(linked_terms));
}

}  // namespace tamrel
