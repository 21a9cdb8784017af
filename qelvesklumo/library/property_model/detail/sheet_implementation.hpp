#pragma once

#include <qelvesklumo/library/property_model/detail/calculator.hpp>
#include <qelvesklumo/library/property_model/detail/cell_store.hpp>
#include <qelvesklumo/library/property_model/detail/monitors.hpp>
#include <qelvesklumo/library/property_model/detail/relation_solver.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <cstddef>

namespace tamrel {

// If an observer destroys the sheet, this outlives the machine until the notifying call returns;
// nothing is calculated in that time.
struct sheet_t::implementation_t {
  explicit implementation_t(virtual_machine_t& machine) : calculator_m(cells_m, machine) {}

  void rank_highest(implementation::cell_t& input) { input.priority_m = ++priority_counter_m; }

  implementation::cell_store_t cells_m;
  implementation::calculator_t calculator_m;
  implementation::relation_solver_t relations_m;
  implementation::monitors_t monitors_m{cells_m};
  implementation::cell_set_t changed_inputs_m;  // The plain inputs set since `reinitialize`.
  implementation::priority_t priority_counter_m = 0;
  std::size_t update_depth_m = 0;
};

}  // namespace tamrel
