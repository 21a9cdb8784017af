#include <qelvesklumo/library/property_model/detail/monitors.hpp>

#include <qelvesklumo/library/property_model/detail/errors.hpp>
#include <qelvesklumo/library/values/detail/checks.hpp>

#include <stdexcept>
#include <utility>

namespace tamrel::implementation {
namespace {

cell_t& monitored(cell_t* cell, name_t name) {
  if (!cell) throw_about_cell("Attempt to monitor nonexistent cell: ", name);
  return *cell;
}

template <std::invocable Callback>
connection_t call_and_connect(observer_list_t& observers, slot_pool_t& pool, Callback callback) {
  callback();
  return observers.connect(pool, std::move(callback));
}

// The cells that count as just edited whenever one input is, of which an update relates some.
struct touched_cells_t {
  cell_set_t cells_m;

  cell_set_t related_under(const input_roles_t& roles) const { return roles.related_m & cells_m; }
};

// Most inputs have no such cells, and their filters then carry neither of the two sets of the
// sheet's whole size that the touched cells need: a sheet keeps a filter for each enabled observer,
// and so for nearly every control of a view.
struct no_touched_cells_t {
  struct none_t {
    bool empty() const noexcept { return true; }
    bool operator==(const none_t&) const = default;
  };

  none_t related_under(const input_roles_t&) const noexcept { return {}; }
};

// Passes on the updates that bear on whether one input is enabled. Each filter remembers what it
// last passed on, so an update made by an observer tells nobody the same news again.
template <class Touched>
class enabled_filter_t {
 public:
  enabled_filter_t(std::size_t input, Touched touched, sheet_t::enabled_observer_t observer)
      : input_m(input), touched_m(std::move(touched)), observer_m(std::move(observer)) {}

  void tell(const input_roles_t& roles) {
    told_m = state_under(roles);
    require_callable(observer_m)(told_m.enabled_m);
  }

  void tell_if_changed(const input_roles_t& roles) {
    if (state_under(roles) != told_m) tell(roles);
  }

 private:
  using related_t = decltype(std::declval<const Touched&>().related_under(input_roles_t()));

  struct state_t {
    bool enabled_m = false;
    bool active_m = false;
    related_t related_touched_m;

    bool operator==(const state_t&) const = default;
  };

  state_t state_under(const input_roles_t& roles) const {
    const bool active = roles.active_m.contains(input_m);
    const related_t related_touched = touched_m.related_under(roles);
    const bool touch_matters = roles.self_read_m.contains(input_m) && !related_touched.empty();
    return {active || touch_matters, active, related_touched};
  }

  std::size_t input_m;
  Touched touched_m;
  sheet_t::enabled_observer_t observer_m;
  state_t told_m;
};

}  // namespace

connection_t monitors_t::monitor_value(name_t name, sheet_t::value_observer_t observer) {
  cell_t& cell = monitored(cells_m.find_output(name), name);
  auto tell = [&cell, observer = std::move(observer)] {
    const any_regular_t value = cell.value_m;  // The observer may replace the cell's own.
    require_callable(observer)(value);
  };
  return call_and_connect(cell.value_observers_m, slots_m, std::move(tell));
}

connection_t monitors_t::monitor_enabled(name_t name, std::span<const name_t> touched,
                                         sheet_t::enabled_observer_t observer) {
  const cell_t& cell = monitored(cells_m.find_input(name), name);
  const auto connect = [&]<class Touched>(Touched touched_inputs) {
    enabled_filter_t filter(cell.index_m, std::move(touched_inputs), std::move(observer));
    filter.tell(reported_m);
    return enabled_observers_m.connect(slots_m, [this, filter = std::move(filter)]() mutable {
      filter.tell_if_changed(newest_m);
    });
  };
  if (touched.empty()) return connect(no_touched_cells_t());

  touched_cells_t touched_inputs;
  for (name_t each : touched) {
    touched_inputs.cells_m.insert(monitored(cells_m.find_input(each), each).index_m);
  }
  return connect(std::move(touched_inputs));
}

connection_t monitors_t::monitor_contributing(name_t name, const dictionary_t& mark,
                                              sheet_t::contributing_observer_t observer) {
  cell_t& cell = monitored(cells_m.find_output(name), name);
  auto tell = [this, &cell, mark, observer = std::move(observer)] {
    require_callable(observer)(contributing_set(mark, cell.contributing_m));
  };
  return call_and_connect(cell.dependency_observers().contributing_m, slots_m, std::move(tell));
}

connection_t monitors_t::monitor_invariant_dependent(name_t name,
                                                     sheet_t::invariant_observer_t observer) {
  cell_t& cell = monitored(cells_m.find_output(name), name);
  auto tell = [&cell, observer = std::move(observer)] {
    require_callable(observer)(cell.invariant_ok_m);
  };
  return call_and_connect(cell.dependency_observers().invariant_m, slots_m, std::move(tell));
}

// Each piece of news is marked as delivered before its observers run, since they may update.
// Inlined into the report of an update, which calls it for every output.
[[gnu::always_inline]] inline void monitors_t::report(cell_t& cell) const {
  // A cell's own set lies on a line that the report need not read when every invariant holds.
  const bool ok = !failed_m && (newest_m.invalid_m.empty() ||
                                !cell.contributing_m.intersects(newest_m.invalid_m));
  if (std::exchange(cell.invariant_ok_m, ok) != ok && cell.dependency_observers_m) {
    cell.dependency_observers_m->invariant_m.notify();
  }
  if (std::exchange(cell.changed_m, false)) cell.value_observers_m.notify();
  // A value observer may have connected the first observer of either kind.
  if (cell.dependency_observers_m) cell.dependency_observers_m->contributing_m.notify();
}

void monitors_t::report(const cell_store_t::cell_list_t& outputs, const input_roles_t& roles) {
  failed_m = false;
  newest_m = roles;
  for (cell_t* cell : outputs) {
    report(*cell);
  }
  enabled_observers_m.notify();
  reported_m = newest_m;
}

void monitors_t::report_failure(const cell_store_t::cell_list_t& outputs) {
  failed_m = true;
  for (cell_t* cell : outputs) {
    if (std::exchange(cell->invariant_ok_m, false) && cell->dependency_observers_m) {
      cell->dependency_observers_m->invariant_m.notify();
    }
  }
}

void monitors_t::disconnect_all() noexcept {
  for (cell_t& cell : cells_m) {
    cell.value_observers_m.disconnect_all();
    if (cell.dependency_observers_m) {
      cell.dependency_observers_m->contributing_m.disconnect_all();
      cell.dependency_observers_m->invariant_m.disconnect_all();
    }
  }
  enabled_observers_m.disconnect_all();
}

dictionary_t monitors_t::contributing_set(const dictionary_t& mark,
                                          const cell_set_t& inputs) const {
  dictionary_t result;
  dictionary_t unchanged_but_related;
  bool mark_is_incomplete = false;
  // Only inputs stand in a cell set, and they all lie within its reach, as the cells after them
  // need not.
  for (const cell_t& cell : cells_m) {
    if (cell.index_m >= cell_set_t::capacity) break;
    if (!inputs.contains(cell.index_m)) continue;
    const any_regular_t* marked = find_value(mark, cell.name_m);
    if (!marked) mark_is_incomplete = true;
    if (!marked || *marked != cell.value_m) {
      result.insert({cell.name_m, cell.value_m});
    } else if (reported_m.related_m.contains(cell.index_m)) {
      unchanged_but_related.insert({cell.name_m, cell.value_m});
    }
  }
  if (mark_is_incomplete) {
    for (const auto& entry : unchanged_but_related) {
      result.insert(entry);
    }
  }
  return result;
}

}  // namespace tamrel::implementation
