#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/property_model/declarations.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

#include <boost/any.hpp>
#include <boost/function.hpp>

namespace tamrel {

class sheet_t;
class virtual_machine_t;

// What `parse_lumo` calls for each declaration. Only `finalize_sheet_proc_m` may be left out:
// calling any other procedure that is empty throws.
struct lumo_callback_suite_t {
  enum class cell_type_t { constant, logic };

  using relation_t = parsed_relation_t;

  // Returns the handle that the view's children get as their `parent`. `parameters` is an
  // expression that evaluates to a dictionary.
  using add_view_proc_t = boost::function<boost::any(
      const boost::any& parent, const line_position_t& position, name_t widget_name,
      const array_t& parameters, const string_t& trail_comment, const string_t& lead_comment)>;

  using add_cell_proc_t = boost::function<void(
      cell_type_t type, name_t name, const line_position_t& position, const array_t& expression,
      const string_t& trail_comment, const string_t& lead_comment)>;

  add_view_proc_t add_view_proc_m;
  add_cell_proc_t add_cell_proc_m;
  boost::function<void()> finalize_sheet_proc_m;  // After the last cell, before the first view.
  add_relation_proc_t add_relation_proc_m;
  add_interface_proc_t add_interface_proc_m;
};

using create_view_proc_t = boost::function<boost::any(const boost::any& parent, name_t widget_name,
                                                      dictionary_t parameters)>;

// A suite that declares the cells in `layout_sheet`, updates it, and hands each view to
// `create_view` with its parameters as `machine` evaluates them. Both must outlive the suite.
QELVESKLUMO_API lumo_callback_suite_t make_layout_callback_suite(
    const create_view_proc_t& create_view, sheet_t& layout_sheet, virtual_machine_t& machine);

// The variables of a layout script: a layout constant such as `align_left` is its own name, and
// anything else is read from `sheet`, which throws if it has no such cell.
QELVESKLUMO_API any_regular_t lumo_variable_lookup(sheet_t& sheet, name_t name);

}  // namespace tamrel
