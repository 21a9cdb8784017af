/*
 * Carries out the calls on a sheet by passing them to the cell store, calculator, relation solver
 * and monitors that its implementation holds. Setting and touching only change values and
 * priorities; update then lets the solver choose directions, calculates the outputs, checks the
 * invariants and reports to the observers. Calls that can reach an observer first copy impl_m, so
 * that the implementation outlives a sheet destroyed meanwhile.
 */
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <qelvesklumo/library/property_model/detail/errors.hpp>
#include <qelvesklumo/library/property_model/detail/sheet_implementation.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>

#include <algorithm>
#include <utility>

namespace tamrel {
namespace {

using namespace implementation;

// Relies on the invariants having been calculated in this update, as it only reads their stored
// values. An input that contributes to several false invariants appears once in the union.
cell_set_t contributing_to_false_invariants(const cell_store_t& cells) {
  cell_set_t inputs;
  for (const cell_t* invariant : cells.invariants()) {
    const bool holds = result_as<bool>(invariant->value_m, invariant->formula_m.position_m);
    if (!holds) inputs |= invariant->contributing_m;
  }
  return inputs;
}

}  // namespace

// The implementation is handed a reference to vm_m, which is declared before impl_m and therefore
// exists by now.
sheet_t::sheet_t() : impl_m(std::make_shared<implementation_t>(vm_m)) {}

// An update that is still reporting may keep the implementation alive after this, but disconnected
// slots are no longer called.
sheet_t::~sheet_t() { impl_m->monitors_m.disconnect_all(); }

bool sheet_t::has_input(name_t name) const { return impl_m->cells_m.find_input(name) != nullptr; }

bool sheet_t::has_output(name_t name) const { return impl_m->cells_m.find_output(name) != nullptr; }

void sheet_t::set(name_t name, const any_regular_t& value) {
  cell_t* cell = impl_m->cells_m.find_input(name);
  if (!cell) throw_about_cell("input cell ", name, " does not exist.");
  cell->value_m = value;
  impl_m->rank_highest(*cell);
  // Only plain inputs are noted, because reinitialize looks for interface initializers that depend
  // on them.
  if (cell->kind_m == access_specifier_t::input) impl_m->changed_inputs_m.insert(cell->index_m);
}

void sheet_t::set(const dictionary_t& values) {
  // Each entry gets a higher priority than the one before it, so the dictionary's order decides
  // which ranks highest.
  for (const auto& [name, value] : values) {
    set(name, value);
  }
}

void sheet_t::touch(std::span<const name_t> names) {
  std::vector<cell_t*> inputs;
  for (name_t name : names) {
    if (cell_t* cell = impl_m->cells_m.find_input(name)) inputs.push_back(cell);
  }
  // Sorting by the old priorities keeps the inputs' order among themselves. If a has 5, b has 2
  // and the counter stands at 9, b gets 10 and a gets 11, whichever was named first.
  std::stable_sort(inputs.begin(), inputs.end(),
                   [](const cell_t* a, const cell_t* b) { return a->priority_m < b->priority_m; });
  for (cell_t* input : inputs) {
    impl_m->rank_highest(*input);
  }
}

// Each initializer reads the cells declared before it, so they run in that order and each sees the
// new values of the others. They are then ranked in the order in which an update reports them, the
// last one highest.
void sheet_t::reinitialize() {
  cell_set_t initialized;
  const auto rank = [this, &initialized] {
    if (initialized.empty()) return;
    const auto outputs = impl_m->cells_m.outputs();
    for (cell_t* output : *outputs) {
      cell_t* input = output->interface_input_m;
      // An output that is not half of an interface cell may have no input to rank.
      if (input && initialized.contains(input->index_m)) impl_m->rank_highest(*input);
    }
  };
  try {
    for (std::size_t i = 0, count = impl_m->cells_m.size(); i != count; ++i) {
      cell_t& cell = impl_m->cells_m[i];
      if (cell.kind_m != access_specifier_t::interface_input) continue;
      const cell_set_t* read = cell.init_dependencies_m.get();
      if (!read || !read->intersects(impl_m->changed_inputs_m)) continue;
      impl_m->calculator_m.initialize_one(cell);
      initialized.insert(cell.index_m);
    }
  } catch (...) {
    rank();  // Those that ran keep their new values.
    throw;
  }
  // Reached only if no initializer threw. Otherwise the set keeps its entries, and the next call
  // runs the same initializers again.
  impl_m->changed_inputs_m = {};
  rank();
}

void sheet_t::update() {
  const auto impl = impl_m;  // An observer may destroy the sheet.
  // Counts updates nested through observers or hooks, so that an endless chain of them ends in an
  // error. Being declared after impl, it is destroyed first, while the counter still exists.
  const scoped_value_t depth(impl->update_depth_m, impl->update_depth_m + 1);
  if (impl->update_depth_m > max_sheet_nesting) throw_cycle_detected();

  const auto outputs = impl->cells_m.outputs();
  input_roles_t roles;
  // The order is fixed: calculating needs the terms that resolve has chosen, and the invariants
  // must be calculated before their values are read.
  try {
    impl->calculator_m.begin_update();
    roles.related_m = impl->relations_m.resolve(impl->calculator_m);
    roles.active_m = impl->calculator_m.calculate_outputs(*outputs);
    roles.invalid_m = contributing_to_false_invariants(impl->cells_m);
  } catch (...) {
    impl->monitors_m.report_failure(*outputs);
    throw;
  }
  roles.self_read_m = impl->calculator_m.self_read_inputs();
  roles.active_m |= roles.related_m;
  // Stands outside the try block, so an exception from an observer passes to the caller without
  // this update being reported as failed.
  impl->monitors_m.report(*outputs, roles);
}

bool sheet_t::last_update_failed() const { return impl_m->monitors_m.last_update_failed(); }

any_regular_t sheet_t::get(name_t name) { return impl_m->calculator_m.get(name); }

const any_regular_t& sheet_t::operator[](name_t name) const {
  const cell_t* cell = impl_m->cells_m.find(name);
  if (!cell) throw_about_cell("variable ", name, " not found.");
  // The reference is to the cell's own value, so a later set or update may change what it shows,
  // whereas get returns a value of its own.
  return cell->value_m;
}

any_regular_t sheet_t::inspect(const array_t& expression) { return vm_m.value_of(expression); }

// An observer's first call, too, may destroy the sheet; so each monitor holds its own reference.

connection_t sheet_t::monitor_value(name_t cell, value_observer_t observer) {
  const auto impl = impl_m;
  return impl->monitors_m.monitor_value(cell, std::move(observer));
}

connection_t sheet_t::monitor_enabled(name_t cell, std::span<const name_t> touched,
                                      enabled_observer_t observer) {
  const auto impl = impl_m;
  return impl->monitors_m.monitor_enabled(cell, touched, std::move(observer));
}

connection_t sheet_t::monitor_contributing(name_t cell, const dictionary_t& mark,
                                           contributing_observer_t observer) {
  const auto impl = impl_m;
  return impl->monitors_m.monitor_contributing(cell, mark, std::move(observer));
}

connection_t sheet_t::monitor_invariant_dependent(name_t cell, invariant_observer_t observer) {
  const auto impl = impl_m;
  return impl->monitors_m.monitor_invariant_dependent(cell, std::move(observer));
}

dictionary_t sheet_t::contributing(const dictionary_t& mark) const {
  return impl_m->monitors_m.contributing_set(mark, impl_m->cells_m.contributing_to_results());
}

dictionary_t sheet_t::contributing_to_cell(name_t name) const {
  const cell_t* cell = impl_m->cells_m.find_output(name);
  if (!cell) throw_about_cell("No monitorable cell: ", name);
  // Reads the inputs last recorded for the cell and calculates nothing. The empty mark has no
  // values to match, so none of them is left out.
  return impl_m->monitors_m.contributing_set({}, cell->contributing_m);
}

}  // namespace tamrel
