#pragma once

#include <qelvesklumo/library/property_model/detail/cell_store.hpp>
#include <qelvesklumo/library/property_model/detail/observer_list.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <span>

namespace tamrel::implementation {

// What an update found out about the interface inputs.
struct input_roles_t {
  cell_set_t related_m;    // In a relate clause that applies.
  cell_set_t active_m;     // Related, or contributing to a result.
  cell_set_t self_read_m;  // Read by their own output halves.
  cell_set_t invalid_m;    // Contributing to an invariant that is false.
};

// Connects a sheet's observers and tells them of each update. The owner keeps this object and the
// cells alive across every call that can reach an observer.
class monitors_t {
 public:
  explicit monitors_t(cell_store_t& cells) : cells_m(cells) {}

  connection_t monitor_value(name_t name, sheet_t::value_observer_t observer);
  connection_t monitor_enabled(name_t name, std::span<const name_t> touched,
                               sheet_t::enabled_observer_t observer);
  connection_t monitor_contributing(name_t name, const dictionary_t& mark,
                                    sheet_t::contributing_observer_t observer);
  connection_t monitor_invariant_dependent(name_t name, sheet_t::invariant_observer_t observer);

  // Reports an update that has calculated `outputs`. If an observer updates again, the inner report
  // delivers whatever is outstanding, and the outer goes on from the inner's findings.
  void report(const cell_store_t::cell_list_t& outputs, const input_roles_t& roles);

  // Reports an update that failed: until one succeeds, no output is valid, also for the rest of
  // a report that an observer interrupted with the failing update.
  void report_failure(const cell_store_t::cell_list_t& outputs);
  bool last_update_failed() const noexcept { return failed_m; }

  void disconnect_all() noexcept;

  // The values of `inputs` by name, less what `mark` makes redundant.
  dictionary_t contributing_set(const dictionary_t& mark, const cell_set_t& inputs) const;

 private:
  void report(cell_t& cell) const;

  cell_store_t& cells_m;
  slot_pool_t slots_m;  // Where the slots of every observer of the sheet are made.
  observer_list_t enabled_observers_m;
  input_roles_t newest_m;    // Of the newest update to have calculated everything.
  input_roles_t reported_m;  // Of the newest update to have been reported in full.
  bool failed_m = false;     // The newest update failed.
};

}  // namespace tamrel::implementation
