#pragma once

// The property model. The owner keeps the sheet, which belongs to one thread and may be re-entered
// from its observers; it stays usable after any exception, which passes to the caller of update.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/connection.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace tamrel {

// A property model: named cells, and the expressions and relate clauses that keep them consistent.
// Callers `set` inputs and then `update`; observers hear the results inside `update`.
//
// Expressions reach cells only through the variable lookup of `vm_m`, which the owner installs:
//
//   sheet.vm_m.set_variable_lookup([&sheet](name_t name) { return sheet.get(name); });
//
// An observer may do anything: set, update, declare cells, connect and disconnect observers, and
// destroy the sheet, which disconnects them all and lets `update` return normally. So a caller that
// uses the sheet, or anything else that an observer might release, after a call that notifies must
// keep it alive across that call. Whatever an observer refers to must live until it is
// disconnected. The machine's hooks, unlike observers, must not destroy the sheet.
//
// A sheet belongs to one thread, and stays usable after any exception.
class QELVESKLUMO_API sheet_t {
 public:
  // One term of a relate clause. If it names several cells, its expression yields an array with an
  // element for each.
  struct relation_t {
    std::vector<name_t> name_set_m;
    line_position_t position_m;
    array_t expression_m;
  };

  using value_observer_t = std::function<void(const any_regular_t&)>;
  using enabled_observer_t = std::function<void(bool)>;
  using contributing_observer_t = std::function<void(const dictionary_t&)>;
  using invariant_observer_t = std::function<void(bool)>;

  sheet_t();
  sheet_t(const sheet_t&) = delete;
  sheet_t& operator=(const sheet_t&) = delete;
  ~sheet_t();

  // Declarations. One that fails leaves the sheet as it was. A name that is taken raises
  // stream_error_t, or std::logic_error where there is no position. Input and interface cells must
  // lie among the first 1,024 cells, counting cells of every kind and an interface as two
  // (std::out_of_range); the cells after them are not limited.
  //
  // Initializers run at once and see only the inputs, interface cells and constants declared so
  // far. Positions are kept for later errors, so their line readers must own their text.
  void add_input(name_t name, const line_position_t& position, const array_t& initializer);
  void add_output(name_t name, const line_position_t& position, const array_t& expression);
  void add_constant(name_t name, const line_position_t& position, const array_t& initializer);
  void add_constant(name_t name, any_regular_t value);
  void add_logic(name_t name, const line_position_t& position, const array_t& expression);
  void add_invariant(name_t name, const line_position_t& position, const array_t& expression);

  // An interface cell is an input and an output of one name. Its expression reads that name to get
  // the input, or what a relate clause derived in its place; either array may be empty. Each update
  // stores the output of a `linked` cell back as its input.
  void add_interface(name_t name, bool linked, const line_position_t& initializer_position,
                     array_t initializer, const line_position_t& expression_position,
                     array_t expression);
  void add_interface(name_t name, any_regular_t value);

  // While `conditional` is empty or true, each update uses one of `terms` to derive the cells set
  // least recently from the others. Throws stream_error_t unless all name existing interface cells.
  void add_relation(const line_position_t& position, const array_t& conditional,
                    std::span<const relation_t> terms);

  bool has_input(name_t name) const;   // An input or interface cell.
  bool has_output(name_t name) const;  // An output, interface or invariant cell.

  // Stores a value for the next update and gives the cell the highest priority. Throws
  // std::logic_error unless `has_input(name)`; a dictionary's earlier entries then stay set.
  void set(name_t name, const any_regular_t& value);
  void set(const dictionary_t& values);

  // Ranks these inputs above all others, keeping their order. Other names are skipped.
  void touch(std::span<const name_t> names);

  // Reruns, in declaration order, each interface initializer that depends on a plain input set
  // since the last call. Then ranks those cells above every other input, in the order in which an
  // update reports them, so the last one ranks highest. Does not update.
  void reinitialize();

  // Recalculates, then notifies. A failing expression raises stream_error_t with the position of
  // every cell on the way to it; a condition or invariant that is no bool raises a located
  // bad_cast. Changes that an exception leaves unreported are reported by the next update; until
  // then, every output is reported invalid to the invariant observers.
  void update();

  // Whether the last update threw while it calculated, so that the outputs may be out of date.
  bool last_update_failed() const;

  // The cell's value as of the last update, calculated now if that update did not need it. Throws
  // std::logic_error if there is no such cell.
  any_regular_t get(name_t name);

  // As `get`, but never calculates: a cell that has not been calculated yet is empty.
  const any_regular_t& operator[](name_t name) const;

  // The value of `expression` on this sheet's machine. Errors pass through as they are.
  any_regular_t inspect(const array_t& expression);

  // Each monitor calls its observer at once, then connects it; the observers of a cell run in that
  // order, and their arguments stay valid until they return. Throws std::logic_error unless
  // `has_output(cell)`, or for `monitor_enabled` unless `has_input` of every name.

  // After each update that changes the value.
  connection_t monitor_value(name_t cell, value_observer_t observer);

  // Whether the input matters: it contributes to an output or takes part in a relate clause, or it
  // would once `touched` were touched. The same answer may come twice in a row.
  connection_t monitor_enabled(name_t cell, std::span<const name_t> touched,
                               enabled_observer_t observer);

  // After every update, the interface inputs that the cell depends on, reduced by `mark`.
  connection_t monitor_contributing(name_t cell, const dictionary_t& mark,
                                    contributing_observer_t observer);

  // Whether the cell shares no interface input with a false invariant; false until an update, and
  // after an update that failed.
  connection_t monitor_invariant_dependent(name_t cell, invariant_observer_t observer);

  // The interface inputs that the output cells depend on (without any, the interface cells), less
  // those that have the same value in `mark`. If `mark` lacks one of them altogether, the inputs
  // that take part in relate clauses are all kept.
  dictionary_t contributing(const dictionary_t& mark = {}) const;
  dictionary_t contributing_to_cell(name_t cell) const;

  virtual_machine_t vm_m;

 private:
  struct implementation_t;
  std::shared_ptr<implementation_t> impl_m;  // Shared only with calls that are notifying.
};

}  // namespace tamrel
