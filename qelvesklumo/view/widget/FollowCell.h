#pragma once

#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/FactoryToken.h>
#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/view/widget/WidgetRequest.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <functional>
#include <utility>

// Feeds the further cells of a widget to a function, now and after each change, for as long as
// `ties` lives. A cell that is missing throws std::logic_error, and one that holds no T bad_cast.
namespace qelvesklumo {

template <typename T = any_regular_t, typename Function>
void FollowCell(AdapterTies& ties, const WidgetRequest& request, CellSheet rule, name_t cell,
                Function follow) {
  ties.AttachView(*request.token.SheetFor(rule, cell), cell, MakeView<T>(std::move(follow)));
}

// The sheet in which `rule` finds `cell` as an output, or null: for an adapter that follows more
// of a cell than its value.
inline tamrel::sheet_t* FindOutputSheet(const FactoryToken& token, CellSheet rule, name_t cell) {
  tamrel::sheet_t& sheet = *token.SheetFor(rule, cell);
  return sheet.has_output(cell) ? &sheet : nullptr;
}

// The layout sheet, where `cell` is one of its own interface cells, or else null: for a parameter
// that binds no cell of another sheet.
inline tamrel::sheet_t* FindLayoutInterfaceSheet(const FactoryToken& token, name_t cell) {
  if (!cell) return nullptr;
  tamrel::sheet_t& layout = *GetWidgetSheets(token).layout;
  return HasInterfaceCell(layout, cell) ? &layout : nullptr;
}

// The sheet in which `rule` finds `cell`, shared: for bindings of the adapter's own making, which
// keep the sheet for as long as they last.
inline SheetSharedPtr SharedSheetOf(const WidgetRequest& request, CellSheet rule, name_t cell) {
  return request.token.SheetFor(rule, cell);
}

// The value that a cell of the property model holds when asked, for as long as the function lives:
// for arguments that name the cell that holds them.
inline std::function<any_regular_t(name_t)> MakeModelCellReader(const FactoryToken& token) {
  return [sheet = GetWidgetSheets(token).propertyModel](name_t cell) { return sheet->get(cell); };
}

// As FollowCell, for a cell that need not be there: one that `rule` finds in no sheet's outputs is
// not followed. Answers whether it is.
template <typename T = any_regular_t, typename Function>
bool FollowCellIfAny(AdapterTies& ties, const WidgetRequest& request, CellSheet rule, name_t cell,
                     Function follow) {
  tamrel::sheet_t* sheet = FindOutputSheet(request.token, rule, cell);
  if (sheet) ties.AttachView(*sheet, cell, MakeView<T>(std::move(follow)));
  return sheet != nullptr;
}

// For a parameter that is either a T, which is passed once, or the name of a cell, which is
// followed. One of any other type counts as absent, unless the declaration says otherwise.
template <typename T, typename Function>
void FollowParameter(AdapterTies& ties, const DeclaredRequest& request, CellSheet rule,
                     const ParameterInfo& parameter, Function follow) {
  RequireDeclared(request, parameter);
  if (std::optional<T> literal = Parameter<T>(parameter).Find(request.arguments)) {
    follow(*literal);
  } else if (const name_t cell =
                 Parameter<name_t>(parameter).Find(request.arguments).value_or(name_t())) {
    FollowCell<T>(ties, request, rule, cell, std::move(follow));
  }
}

// Stores the setter of a further cell of the widget in `slot`, which sets the cell alone: without
// the touches and updates of a user's edit.
template <typename T>
void MonitorCell(AdapterTies& ties, const WidgetRequest& request, CellSheet rule, name_t cell,
                 tamrel::setter_t<T>& slot) {
  ties.AttachController(*request.token.SheetFor(rule, cell), cell, MakeController(slot));
}

// As MonitorCell, for a controller that also follows whether the further cell matters.
inline void MonitorCell(AdapterTies& ties, const WidgetRequest& request, CellSheet rule,
                        name_t cell, tamrel::poly_controller_t controller) {
  ties.AttachController(*request.token.SheetFor(rule, cell), cell, std::move(controller));
}

// As FollowCell, for the cell that `parameter` names, where the script names one. Answers that
// cell, or else an empty name.
template <typename T = any_regular_t, typename Function>
name_t FollowNamedCell(AdapterTies& ties, const DeclaredRequest& request, CellSheet rule,
                       const Parameter<name_t>& parameter, Function follow) {
  const name_t cell = parameter(request.arguments);
  if (cell) FollowCell<T>(ties, request, rule, cell, std::move(follow));
  return cell;
}

// For a further cell that the widget shows and sets: follows the cell that `parameter` names, where
// the script names one, and stores its setter in `slot`, as MonitorCell does.
template <typename T, typename Value, typename Function>
void FollowAndMonitorNamedCell(AdapterTies& ties, const DeclaredRequest& request, CellSheet rule,
                               const Parameter<name_t>& parameter, tamrel::setter_t<Value>& slot,
                               Function follow) {
  if (const name_t cell = FollowNamedCell<T>(ties, request, rule, parameter, std::move(follow))) {
    MonitorCell(ties, request, rule, cell, slot);
  }
}

}  // namespace qelvesklumo
