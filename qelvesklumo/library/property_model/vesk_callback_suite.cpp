/*
 * Connects the parser's callbacks to a sheet: a reported cell passes through one lambda to
 * `add_sheet_cell`, which picks the sheet's method by cell type, while relations and interfaces go
 * through procedures made elsewhere.
 */
#include <qelvesklumo/library/property_model/vesk_callback_suite.hpp>

#include <qelvesklumo/library/property_model/sheet.hpp>

namespace tamrel {
namespace {

using cell_type_t = vesk_callback_suite_t::cell_type_t;

void add_sheet_cell(sheet_t& sheet, cell_type_t type, name_t name, const line_position_t& position,
                    const array_t& expression) {
  // Has no default, so that a compiler can warn when a new cell type is not handled; such a cell
  // would be dropped silently.
  switch (type) {
    case cell_type_t::input: return sheet.add_input(name, position, expression);
    case cell_type_t::output: return sheet.add_output(name, position, expression);
    case cell_type_t::constant: return sheet.add_constant(name, position, expression);
    case cell_type_t::logic: return sheet.add_logic(name, position, expression);
    case cell_type_t::invariant: return sheet.add_invariant(name, position, expression);
  }
}

}  // namespace

vesk_callback_suite_t make_sheet_callback_suite(sheet_t& sheet) {
  // The two unnamed strings are the trailing and leading comments, which a sheet does not keep.
  const auto add_cell = [&sheet](cell_type_t type, name_t name, const line_position_t& position,
                                 const array_t& expression, const string_t&, const string_t&) {
    add_sheet_cell(sheet, type, name, position, expression);
  };
  return {.add_cell_proc_m = add_cell,
          .add_relation_proc_m = make_add_relation_proc(sheet),
          .add_interface_proc_m = make_add_interface_proc(sheet)};
}

}  // namespace tamrel
