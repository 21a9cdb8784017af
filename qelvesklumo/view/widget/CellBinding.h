#pragma once

#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

// Binds a widget to the cells that its parameters name. A key that holds no name binds nothing, and
// a cell is looked for as FactoryToken::SheetOf says. A cell that is missing throws
// std::logic_error, and one that holds another type than the adapter's `model_type` bad_cast.

namespace qelvesklumo {

// Has `controller` follow the cell's enabled state, and gives it the setter for a user's edit. That
// touches the cells of the widget's "touch" list, sets the cell, updates the sheet, and then
// carries out the deferred actions of all views.
void connect_controller(AdapterTies& ties, const WidgetRequest& request, tamrel::sheet_t& sheet,
                        name_t cell, tamrel::poly_controller_t controller);

// The cell under `bindKey` is both shown and set. Without it, that of "bind_view" is shown and that
// of "bind_controller" is set.
void bind_cells(AdapterTies& ties, const WidgetRequest& request, name_t bindKey,
                tamrel::poly_view_t view, tamrel::poly_controller_t controller);

template <typename Adapter>
void bind_widget_cells(Adapter& adapter, const WidgetRequest& request,
                       name_t bindKey = "bind"_name) {
  bind_cells(adapter.GetTies(), request, bindKey, tamrel::poly_view_t(&adapter),
             tamrel::poly_controller_t(&adapter));
}

// Only shows the cell under `key`: the sheet never disables the widget.
template <typename Adapter>
void bind_view_cell(Adapter& adapter, const WidgetRequest& request, name_t key) {
  if (const auto cell = value_or<name_t>(request.params, key)) {
    adapter.GetTies().AttachView(*request.token.SheetOf(cell), cell, tamrel::poly_view_t(&adapter));
  }
}

// In a group's header, the mere presence of "bind_view" makes a widget a display.
template <typename Adapter>
void bind_header_widget_cells(Adapter& adapter, const WidgetRequest& request) {
  if (request.params.contains("bind_view"_name)) {
    bind_view_cell(adapter, request, "bind_view"_name);
  } else {
    bind_widget_cells(adapter, request);
  }
}

}  // namespace qelvesklumo
