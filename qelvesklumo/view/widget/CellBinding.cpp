/*
 * Turns the cell names in a widget's parameters into connections between sheet and adapter. For
 * each name it finds the sheet by the given rule, then attaches a controller for edits, a view for
 * display, or an observer of invariants. An edit runs through touch_and_set, which passes it to
 * the view holder and may then start the root behavior.
 */
#include <qelvesklumo/view/widget/CellBinding.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/binding/touch_list.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

void touch_and_set(UI_LumoViewHolder& view, tamrel::sheet_t& sheet, name_t cell,
                   const any_regular_t& value, std::span<const name_t> touched) {
  // Touching comes before the set, so that the update made by SetAndUpdate already sees the
  // touched cells.
  if (!touched.empty()) sheet.touch(touched);
  // The root behavior runs only if SetAndUpdate returns true.
  if (view.SetAndUpdate(sheet, cell, value)) view.GetRootBehavior()();
}

}  // namespace

void ConnectController(AdapterTies& ties, const WidgetRequest& request, CellSheet rule, name_t cell,
                       tamrel::poly_controller_t controller) {
  tamrel::sheet_t& sheet = *request.token.SheetFor(rule, cell);
  const std::vector<name_t> touched = tamrel::read_touch_list(request.params);

  // The lambda has its own copy of the controller, while the setter below is given to the
  // parameter itself. Both work only because each copy refers to the same object.
  const auto enable = [controller](bool enabled) mutable { controller.enable(enabled); };
  ties.Keep(sheet.monitor_enabled(cell, touched, ties.Guard(enable)));

  // The guard holds the view for the call.
  UI_LumoViewHolder& view = request.View();
  // The touch list is copied into the setter, since the request need not last until the user
  // edits.
  controller.monitor(ties.Guard([&view, &sheet, cell, touched](const any_regular_t& value) {
    touch_and_set(view, sheet, cell, value, touched);
  }));
}

void FollowInvariants(AdapterTies& ties, const DeclaredRequest& request,
                      std::function<void(bool)> follow, const Parameter<name_t>& key) {
  RequireDeclared(request, key);
  const FactoryToken& token = request.token;
  const name_t cell = key(request.arguments);
  if (!cell) return;
  const SheetSharedPtr& model = token.SheetFor(CellSheet::kPropertyModel, cell);
  // The sheets are the same only if the layout has no such cell. If a layout cell hides the one in
  // the model, the widget is bound to the former and must not follow the latter's invariants.
  if (token.SheetFor(CellSheet::kLayoutFirst, cell) == model) {
    ties.Keep(model->monitor_invariant_dependent(cell, ties.Guard(std::move(follow))));
  }
}

void BindCells(AdapterTies& ties, const DeclaredRequest& request, const Parameter<name_t>& bindKey,
               tamrel::poly_view_t view, tamrel::poly_controller_t controller) {
  RequireDeclared(request, bindKey);
  // A name under `bindKey` overrides the two separate keys: if it names "a" and "bind_view" names
  // "b", the widget both shows and sets "a", and "b" is not used.
  const name_t both = bindKey(request.arguments);
  const auto cellFor = [&](const Parameter<name_t>& key) {
    return both ? both : key(request.arguments);
  };

  // Each half is optional: with only "bind_view" given, no controller is connected and the widget
  // merely shows its cell.
  if (const name_t cell = cellFor(shared::kBindController)) {
    ConnectController(ties, request, CellSheet::kLayoutFirst, cell, std::move(controller));
  }
  if (const name_t cell = cellFor(shared::kBindView)) {
    ties.AttachValueView(*request.token.SheetFor(CellSheet::kLayoutFirst, cell), cell,
                         std::move(view));
  }
}

void BindViewCell(AdapterTies& ties, const DeclaredRequest& request, const Parameter<name_t>& key,
                  CellSheet rule, tamrel::poly_view_t view) {
  RequireDeclared(request, key);
  if (const name_t cell = key(request.arguments)) {
    ties.AttachValueView(*request.token.SheetFor(rule, cell), cell, std::move(view));
  }
}

}  // namespace qelvesklumo
