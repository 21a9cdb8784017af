/*
 * Connects the callbacks of the layout parser to a property sheet, an expression machine and a
 * view factory. Cells, relations and interfaces are declared in the sheet, the finalizing step
 * updates it, and each view's parameters are evaluated to a dictionary before the factory gets
 * them.
 */
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>

#include <qelvesklumo/library/expression/layout_constants.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <utility>

namespace tamrel {
namespace {

using cell_type_t = lumo_callback_suite_t::cell_type_t;

void add_layout_cell(sheet_t& sheet, cell_type_t type, name_t name, const line_position_t& position,
                     const array_t& expression) {
  switch (type) {
    case cell_type_t::constant: return sheet.add_constant(name, position, expression);
    case cell_type_t::logic: return sheet.add_logic(name, position, expression);
  }
}

}  // namespace

lumo_callback_suite_t make_layout_callback_suite(const create_view_proc_t& create_view,
                                                 sheet_t& layout_sheet,
                                                 virtual_machine_t& machine) {
  // The factory is copied into the closure, while the machine is held by reference, as the sheet
  // is in the others. The position and the comments of a view are dropped here.
  auto add_view = [create_view, &machine](const boost::any& parent, const line_position_t&,
                                          name_t widget_name, const array_t& parameters,
                                          const string_t&, const string_t&) {
    return create_view(parent, widget_name, machine.dictionary_of(parameters));
  };
  const auto add_cell = [&layout_sheet](cell_type_t type, name_t name,
                                        const line_position_t& position, const array_t& expression,
                                        const string_t&, const string_t&) {
    add_layout_cell(layout_sheet, type, name, position, expression);
  };
  return {
      .add_view_proc_m = std::move(add_view),
      .add_cell_proc_m = add_cell,
      .finalize_sheet_proc_m = [&layout_sheet] { layout_sheet.update(); },
      .add_relation_proc_m = make_add_relation_proc(layout_sheet),
      .add_interface_proc_m = make_add_interface_proc(layout_sheet),
  };
}

// Constants are tested first, so a cell with the name of one is never reached from here, and
// looking up a constant does not need the sheet to have a cell for it.
any_regular_t lumo_variable_lookup(sheet_t& sheet, name_t name) {
  return is_layout_constant(name) ? any_regular_t(name) : sheet.get(name);
}

}  // namespace tamrel
