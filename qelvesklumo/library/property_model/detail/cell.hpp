#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/detail/cell_set.hpp>
#include <qelvesklumo/library/property_model/detail/observer_list.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tamrel::implementation {

struct cell_t;

// An interface declaration makes two cells of one name: the input half holds what callers set, and
// the output half calculates what observers see.
enum class access_specifier_t {
  input,
  interface_input,
  interface_output,
  output,
  logic,
  constant,
  invariant,
};

using priority_t = std::int64_t;

// A cell that a variable of an expression names.
struct resolved_variable_t {
  name_t name_m;
  cell_t* cell_m;
};

// An expression, and the place to which its errors are attributed.
struct formula_t {
  array_t expression_m;
  line_position_t position_m;
  // The cells that its variables named when it was declared. Cells are never removed or renamed, so
  // an entry stays true; any other name is looked up at each read.
  std::vector<resolved_variable_t> variables_m{};
  compiled_expression_t compiled_m{};  // Made ready once, unless the formula is an initializer.

  bool empty() const noexcept { return expression_m.empty(); }
};

// One way to satisfy a relate clause: calculate `targets_m`, which are output halves, by formula.
struct term_t {
  std::vector<cell_t*> targets_m;
  formula_t formula_m;
};

struct relate_clause_t {
  formula_t conditional_m;  // Empty if the clause always applies.
  std::vector<term_t> terms_m;
  std::vector<cell_t*> cells_m;  // The targets of all terms, each once.
  bool resolved_m = true;        // A new clause takes no part until an update begins.
};

struct alignas(64) cell_t {
  // Whether the value is given rather than calculated.
  bool is_source() const noexcept {
    return kind_m == access_specifier_t::input || kind_m == access_specifier_t::constant;
  }

  bool is_output() const noexcept {
    return kind_m == access_specifier_t::interface_output || kind_m == access_specifier_t::output ||
           kind_m == access_specifier_t::invariant;
  }

  // Few cells are watched for what they depend on or for the invariants that bear on them, so
  // those lists are made on the first such connection, and every other cell carries a null.
  struct dependency_observers_t {
    observer_list_t contributing_m;
    observer_list_t invariant_m;
  };

  dependency_observers_t& dependency_observers() {
    if (!dependency_observers_m)
      dependency_observers_m = std::make_unique<dependency_observers_t>();
    return *dependency_observers_m;
  }

  // A cell starts a cache line. An update reads and writes three of a calculated cell's lines: the
  // first, which also holds what finding a cell reads; the second, with the value; and the one
  // where the formula's code ends and the set of its inputs begins. Its report reads the first two.
  access_specifier_t kind_m;
  bool evaluated_m = false;     // `value_m` has been calculated since the update began.
  bool resolved_m = false;      // No further term may derive this cell in this update.
  bool changed_m = false;       // The value observers have yet to hear of a change.
  bool invariant_ok_m = false;  // As last told to the invariant observers.
  bool linked_m = false;        // An input half that follows its output half.
  name_t name_m;
  std::size_t index_m = 0;
  cell_t* interface_input_m = nullptr;  // Of an output half; otherwise null.
  std::size_t pending_relations_m = 0;  // The clauses that must be resolved before calculating.
  std::unique_ptr<dependency_observers_t> dependency_observers_m;
  // The second line holds what a value observer reads when it is connected and called.
  alignas(64) observer_list_t value_observers_m;
  any_regular_t value_m;
  // Then what only setting, relating and initializing read.
  priority_t priority_m = 0;
  std::vector<relate_clause_t*> relations_m;
  const term_t* term_m = nullptr;  // The term that derives this cell in this update, if any,
  std::size_t term_element_m = 0;  // and the cell's place among its targets.
  // The plain inputs that the initializer of an interface input has ever read, made when it first
  // reads one. Null for every other cell: a plain input depends on itself alone, and the other
  // kinds are not initialized again.
  std::unique_ptr<cell_set_t> init_dependencies_m;
  formula_t formula_m;  // The definition; of an input half, the initializer.
  // Last, since it needs no destructor and seldom more than its first words: the lines that
  // a sheet's end reads again are then few.
  cell_set_t contributing_m;  // The input halves on which the value depends.
};

// The value ends the second line; the formula's variables begin the fifth, which its code and the
// first two words of the inputs' set share. Neither type has a virtual base, so offsetof is exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(cell_t, value_m) + sizeof(any_regular_t) <= 128);
static_assert(offsetof(cell_t, formula_m) + offsetof(formula_t, variables_m) == 256);
static_assert(offsetof(cell_t, contributing_m) + 16 <= 320);
#pragma GCC diagnostic pop

}  // namespace tamrel::implementation
