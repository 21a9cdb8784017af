#pragma once

// What the property model's parser calls for each declaration. The sheet that a suite fills must
// outlive it; an empty procedure throws when called.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/property_model/declarations.hpp>

#include <boost/function.hpp>

namespace tamrel {

class sheet_t;

// What `parse_vesk` calls for each declaration. Calling an empty procedure throws.
struct vesk_callback_suite_t {
  enum class cell_type_t { input, output, constant, logic, invariant };

  using relation_t = parsed_relation_t;

  // `expression` is the initializer of an input or constant, and the definition of any other cell.
  using add_cell_proc_t = boost::function<void(
      cell_type_t type, name_t name, const line_position_t& position, const array_t& expression,
      const string_t& trail_comment, const string_t& lead_comment)>;

  using add_external_proc_t =
      boost::function<void(name_t name, const line_position_t& position,
                           const string_t& trail_comment, const string_t& lead_comment)>;

  add_cell_proc_t add_cell_proc_m;
  add_relation_proc_t add_relation_proc_m;
  add_interface_proc_t add_interface_proc_m;
  add_external_proc_t add_external_proc_m;
};

// A suite that makes each declaration in `sheet`, which must outlive it. A sheet has no external
// cells, so that procedure is left empty.
QELVESKLUMO_API vesk_callback_suite_t make_sheet_callback_suite(sheet_t& sheet);

}  // namespace tamrel
