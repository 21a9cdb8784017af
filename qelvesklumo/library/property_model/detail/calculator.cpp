#include <qelvesklumo/library/property_model/detail/calculator.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/property_model/detail/errors.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tamrel::implementation {

// Inlined, since every cell's calculation passes through here.
[[gnu::always_inline]] inline any_regular_t calculator_t::calculate_expression(
    const formula_t& formula) {
  const scoped_value_t evaluating(evaluating_m, &formula);
  try {
    // An initializer, which runs once, is not compiled.
    any_regular_t value = formula.compiled_m.empty() ? machine_m.value_of(formula.expression_m)
                                                     : machine_m.value_of(formula.compiled_m);
    // A host's function may have wrapped its argument once more.
    if (value.holds<array_t>() || value.holds<dictionary_t>()) require_shallow(value);
    return value;
  } catch (const std::exception& error) {
    throw stream_error_t(error, formula.position_m);
  }
}

// Inlined into both callers, the walk over the outputs and a read of a cell not yet up to date.
[[gnu::always_inline]] inline void calculator_t::calculate(cell_t& cell) {
  if (cell.pending_relations_m != 0) {
    throw_about_cell("cell ", cell.name_m, " is attached to an unresolved relate clause.");
  }
  cell_set_t inputs;
  const scoped_value_t collecting(collected_contributing_m, &inputs);
  const calculation_t calculation{&cell, calculating_m};
  const scoped_value_t calculating(calculating_m, &calculation);
  any_regular_t value =
      cell.interface_input_m ? calculate_interface(cell) : calculate_expression(cell.formula_m);

  cell.changed_m = cell.changed_m || value != cell.value_m;
  cell.value_m.swap(value);
  cell.contributing_m = inputs;
  cell.evaluated_m = true;
}

any_regular_t calculator_t::get_deeper(name_t name) {
  if (initializing_m) return get_initial(name);

  cell_t* cell = find(name);
  if (!cell) throw_about_cell("variable ", name, " not found.");

  // Without a cycle, no chain of reads is longer than there are cells.
  const scoped_value_t depth(get_depth_m, get_depth_m + 1);
  if (get_depth_m > std::min(cells_m.size(), max_sheet_nesting)) throw_too_deep(*cell);

  if (cell == open_interface_m.cell_m) return get_own(*cell);

  if (!cell->evaluated_m) calculate(*cell);
  return take_value(*cell);
}

// A chain that reads a cell under calculation again is a cycle; any other has passed the bound.
void calculator_t::throw_too_deep(const cell_t& cell) const {
  bool cycle = get_depth_m > cells_m.size();
  for (const calculation_t* c = calculating_m; c && !cycle; c = c->outer_m) {
    cycle = c->cell_m == &cell && &cell != open_interface_m.cell_m;
  }
  if (cycle) throw_cycle_detected();
  throw_chain_too_deep();
}

any_regular_t calculator_t::get_initial(name_t name) {
  const bool is_own_name = initializing_m->kind_m == access_specifier_t::interface_input &&
                           name == initializing_m->name_m;
  const cell_t* cell = cells_m.find_input(name);
  if (!cell) cell = is_own_name ? initializing_m : cells_m.find(name);
  if (!cell || !(cell->is_source() || cell->kind_m == access_specifier_t::interface_input)) {
    throw_about_cell("Variable ", name, " not found.");
  }
  if (cell->kind_m == access_specifier_t::input) {
    if (collected_contributing_m) collected_contributing_m->insert(cell->index_m);
  } else if (cell->init_dependencies_m) {
    collect(*cell->init_dependencies_m);
  }
  return cell->value_m;
}

// The first read yields what a relate clause derived, if one did; any other, the stored input.
any_regular_t calculator_t::get_own(const cell_t& cell) {
  if (cell.term_m && !std::exchange(open_interface_m.term_used_m, true)) {
    const term_t& term = *cell.term_m;
    return term.targets_m.size() == 1 ? calculate_expression(term.formula_m)
                                      : calculate_indexed(term.formula_m, cell.term_element_m);
  }
  const cell_t& input = *cell.interface_input_m;
  self_read_inputs_m.insert(input.index_m);
  collect(input.contributing_m);
  return input.value_m;
}

void calculator_t::initialize_one(cell_t& cell) {
  cell_set_t inputs;
  const scoped_value_t collecting(collected_contributing_m, &inputs);
  const scoped_value_t initializing(initializing_m, &cell);
  cell.value_m = calculate_expression(cell.formula_m);

  // Only an interface input is initialized again, when a plain input that it read changes.
  if (cell.kind_m != access_specifier_t::interface_input || inputs.empty()) return;
  if (!cell.init_dependencies_m) cell.init_dependencies_m = std::make_unique<cell_set_t>();
  *cell.init_dependencies_m |= inputs;
}

void calculator_t::begin_update() {
  ++updates_begun_m;
  condition_contributing_m = {};
  self_read_inputs_m = {};
  for (cell_t* cell : cells_m.calculated()) {
    cell->evaluated_m = false;  // A given value is always up to date.
  }
}

bool calculator_t::test_condition(const formula_t& condition, cell_set_t& inputs) {
  const scoped_value_t collecting(collected_contributing_m, &inputs);
  return result_as<bool>(calculate_expression(condition), condition.position_m);
}

// The results' sets are gathered on the way, while each output's lines are at hand. A set does not
// change once its cell is up to date, unless a hook adds cells or begins an update of its own: then
// they are gathered again.
cell_set_t calculator_t::calculate_outputs(const cell_store_t::cell_list_t& outputs) {
  const std::size_t cells = cells_m.size();
  const std::size_t update = updates_begun_m;
  const access_specifier_t result_kind = cells_m.result_kind();
  cell_set_t results;
  for (cell_t* cell : outputs) {
    if (!cell->evaluated_m) {
      calculate(*cell);
      cell->contributing_m |= condition_contributing_m;
    }
    if (cell->kind_m == result_kind) results |= cell->contributing_m;
    cell_t* input = cell->interface_input_m;
    if (input && input->linked_m) input->value_m = cell->value_m;
  }
  if (cells_m.size() != cells || updates_begun_m != update)
    return cells_m.contributing_to_results();
  return results;
}

any_regular_t calculator_t::calculate_interface(const cell_t& cell) {
  const scoped_value_t open(open_interface_m, {&cell});
  return cell.formula_m.empty() ? get(cell.name_m) : calculate_expression(cell.formula_m);
}

any_regular_t calculator_t::calculate_indexed(const formula_t& formula, std::size_t element) {
  const any_regular_t value = calculate_expression(formula);
  const array_t& elements = result_as<array_t>(value, formula.position_m);
  if (element >= elements.size()) {
    throw stream_error_t("relate term yields fewer values than it names cells.",
                         formula.position_m);
  }
  return elements[element];
}

}  // namespace tamrel::implementation
