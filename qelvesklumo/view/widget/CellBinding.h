#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/view/widget/AdapterConcepts.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/view/widget/SharedParameters.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>

#include <functional>

// Binds a widget to the cells that its parameters name, for as long as its adapter lives. A key
// that holds no name binds nothing. A cell that is missing throws std::logic_error, and one that
// holds another type than the adapter's `model_type` bad_cast.

namespace qelvesklumo {

// Has `controller` follow the cell's enabled state, and gives it the setter for a user's edit. That
// touches the cells of the widget's "touch" list, sets the cell, updates the sheet, and then
// carries out the deferred actions of all views. `controller` is copied, and so must refer to the
// object that it controls, as `poly_controller_t(&adapter)` does.
QELVESKLUMO_API void ConnectController(AdapterTies& ties, const WidgetRequest& request,
                                       CellSheet rule, name_t cell,
                                       tamrel::poly_controller_t controller);

// Calls `follow` with whether the invariants that depend on the cell under `key` hold, now and
// after each change, where the binding finds that cell in the property model: no cell of a
// layout's sheet has invariants.
QELVESKLUMO_API void FollowInvariants(AdapterTies& ties, const DeclaredRequest& request,
                                      std::function<void(bool)> follow,
                                      const Parameter<name_t>& key = shared::kBind);

// The cell under `bindKey` is both shown and set. Without it, that of "bind_view" is shown and that
// of "bind_controller" is set. These keys look for their cells as CellSheet::kLayoutFirst.
// `controller` is taken as ConnectController takes it.
QELVESKLUMO_API void BindCells(AdapterTies& ties, const DeclaredRequest& request,
                               const Parameter<name_t>& bindKey, tamrel::poly_view_t view,
                               tamrel::poly_controller_t controller);

template <typename Adapter>
  requires CellDisplay<Adapter> && CellControl<Adapter>
void BindWidgetCells(Adapter& adapter, const DeclaredRequest& request,
                     const Parameter<name_t>& bindKey = shared::kBind) {
  BindCells(adapter.GetTies(), request, bindKey, tamrel::poly_view_t(&adapter),
            tamrel::poly_controller_t(&adapter));
}

// Only shows the cell under `key`: the sheet never disables the widget.
QELVESKLUMO_API void BindViewCell(AdapterTies& ties, const DeclaredRequest& request,
                                  const Parameter<name_t>& key, CellSheet rule,
                                  tamrel::poly_view_t view);

template <typename Adapter>
  requires CellDisplay<Adapter>
void BindViewCell(Adapter& adapter, const DeclaredRequest& request, const Parameter<name_t>& key,
                  CellSheet rule = CellSheet::kLayoutFirst) {
  BindViewCell(adapter.GetTies(), request, key, rule, tamrel::poly_view_t(&adapter));
}

// In a group's header, the mere presence of "bind_view" makes a widget a display.
template <typename Adapter>
void BindHeaderWidgetCells(Adapter& adapter, const DeclaredRequest& request) {
  if (request.arguments.Contains(shared::kBindView.mName)) {
    BindViewCell(adapter, request, shared::kBindView);
  } else {
    BindWidgetCells(adapter, request);
  }
}

}  // namespace qelvesklumo
