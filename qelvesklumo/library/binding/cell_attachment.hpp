#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/controller.hpp>
#include <qelvesklumo/library/binding/view.hpp>
#include <qelvesklumo/library/property_model/connection.hpp>

namespace tamrel {

class assemblage_t;
class sheet_t;

// Ends `connection` when `assemblage` goes. The sheet may go first.
QELVESKLUMO_API void assemblage_cleanup_connection(assemblage_t& assemblage,
                                                   connection_t connection);

// Shows the cell in `view` now, and after each change for the life of `assemblage`. Throws
// std::logic_error unless the cell is an output.
void attach_cell_view(assemblage_t& assemblage, sheet_t& sheet, name_t cell, poly_view_t view);

// Gives `controller` a setter that sets the cell and updates `sheet`, and that must not be called
// once the sheet is gone. Enables or disables it now, and after updates for the life of
// `assemblage`. Throws std::logic_error unless the cell is an input.
void attach_cell_controller(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                            poly_controller_t controller);

QELVESKLUMO_API void sheet_set_and_update(sheet_t& sheet, name_t cell, const any_regular_t& value);

}  // namespace tamrel
