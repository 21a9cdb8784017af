#pragma once

#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/detail/cell_store.hpp>
#include <qelvesklumo/library/property_model/detail/errors.hpp>

#include <algorithm>
#include <cstddef>

namespace tamrel::implementation {

// Calculates cells on demand, each at most once per update, and records the inputs on which each
// depends. Expressions come back here through the machine's variable lookup, so every operation
// may be re-entered, and each puts back what it changed on the way out.
class calculator_t {
 public:
  calculator_t(cell_store_t& cells, virtual_machine_t& machine)
      : cells_m(cells), machine_m(machine) {}

  // Most reads find a value that is up to date, and go no deeper: those are answered here.
  any_regular_t get(name_t name) {
    if (!initializing_m) [[likely]] {
      cell_t* cell = find(name);
      if (cell && cell->evaluated_m && cell != open_interface_m.cell_m &&
          get_depth_m < std::min(cells_m.size(), max_sheet_nesting)) {
        return take_value(*cell);
      }
    }
    return get_deeper(name);
  }

  // Runs the initializer of `cell`, which need not be in the store yet, and takes its value.
  void initialize_one(cell_t& cell);

  // Marks every calculated cell as out of date.
  void begin_update();

  // Evaluates the condition of a relate clause, adding the inputs that it reads to `inputs`.
  bool test_condition(const formula_t& condition, cell_set_t& inputs);

  // The inputs that decided which clauses apply. Every cell calculated from now on depends on them.
  void set_condition_inputs(const cell_set_t& inputs) { condition_contributing_m = inputs; }

  // Brings each output up to date in turn, and the input half that is linked to it. Returns the
  // input halves on which the sheet's results then depend, as `contributing_to_results` gives them.
  cell_set_t calculate_outputs(const cell_store_t::cell_list_t& outputs);

  // The input halves that their own output halves have read since the update began.
  const cell_set_t& self_read_inputs() const noexcept { return self_read_inputs_m; }

 private:
  // The innermost output half under calculation, for which its own name means something else.
  struct open_interface_t {
    const cell_t* cell_m = nullptr;
    bool term_used_m = false;
  };

  // A calculation under way, and the one that it serves, on the stack of the calculations.
  struct calculation_t {
    const cell_t* cell_m;
    const calculation_t* outer_m;
  };

  void collect(const cell_set_t& inputs) noexcept {
    if (collected_contributing_m) *collected_contributing_m |= inputs;
  }

  // The host's lookup passes a variable's name on as the formula holds it, so a variable of the
  // formula under evaluation is known by the address of its text.
  cell_t* find(name_t name) const {
    if (evaluating_m) {
      for (const resolved_variable_t& variable : evaluating_m->variables_m) {
        if (variable.name_m.c_str() == name.c_str()) return variable.cell_m;
      }
    }
    return cells_m.find(name);
  }

  // The value of a cell that is up to date, which the reader's value now depends on.
  any_regular_t take_value(cell_t& cell) {
    collect(cell.contributing_m);
    if (!condition_contributing_m.empty() && !cell.is_source()) {
      cell.contributing_m |= condition_contributing_m;
    }
    return cell.value_m;
  }

  // A read that initializes, calculates or fails.
  any_regular_t get_deeper(name_t name);
  any_regular_t get_initial(name_t name);
  any_regular_t get_own(const cell_t& cell);
  void calculate(cell_t& cell);
  [[noreturn]] void throw_too_deep(const cell_t& cell) const;
  any_regular_t calculate_interface(const cell_t& cell);
  any_regular_t calculate_indexed(const formula_t& formula, std::size_t element);
  any_regular_t calculate_expression(const formula_t& formula);

  cell_store_t& cells_m;
  virtual_machine_t& machine_m;
  const cell_t* initializing_m = nullptr;
  const formula_t* evaluating_m = nullptr;  // The innermost formula that the machine evaluates.
  open_interface_t open_interface_m;
  std::size_t get_depth_m = 0;
  const calculation_t* calculating_m = nullptr;  // The innermost calculation under way.
  cell_set_t* collected_contributing_m =
      nullptr;  // Where the innermost calculation gathers what it reads.
  cell_set_t condition_contributing_m;
  cell_set_t self_read_inputs_m;
  std::size_t updates_begun_m = 0;
};

}  // namespace tamrel::implementation
