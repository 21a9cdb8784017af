#include <qelvesklumo/view/widget/CellBinding.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/binding/touch_list.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace qelvesklumo {
namespace {

void touch_and_set(UI_LumoViewHolder& view, tamrel::sheet_t& sheet, name_t cell,
                   const any_regular_t& value, std::span<const name_t> touched) {
  if (!touched.empty()) sheet.touch(touched);
  if (view.SetAndUpdate(sheet, cell, value)) view.GetRootBehavior()();
}

}  // namespace

void ConnectController(AdapterTies& ties, const WidgetRequest& request, CellSheet rule, name_t cell,
                       tamrel::poly_controller_t controller) {
  tamrel::sheet_t& sheet = *request.token.SheetFor(rule, cell);
  const std::vector<name_t> touched = tamrel::read_touch_list(request.params);

  const auto enable = [controller](bool enabled) mutable { controller.enable(enabled); };
  ties.Keep(sheet.monitor_enabled(cell, touched, ties.Guard(enable)));

  // The guard holds the view for the call.
  UI_LumoViewHolder& view = request.View();
  controller.monitor(ties.Guard([&view, &sheet, cell, touched](const any_regular_t& value) {
    touch_and_set(view, sheet, cell, value, touched);
  }));
}

void FollowInvariants(AdapterTies& ties, const WidgetRequest& request,
                      std::function<void(bool)> follow, name_t key) {
  const FactoryToken& token = request.token;
  const auto cell = value_or<name_t>(request.params, key);
  if (!cell) return;
  const SheetSharedPtr& model = token.SheetFor(CellSheet::kPropertyModel, cell);
  if (token.SheetFor(CellSheet::kLayoutFirst, cell) == model) {
    ties.Keep(model->monitor_invariant_dependent(cell, ties.Guard(std::move(follow))));
  }
}

void BindCells(AdapterTies& ties, const WidgetRequest& request, name_t bindKey,
               tamrel::poly_view_t view, tamrel::poly_controller_t controller) {
  const auto both = value_or<name_t>(request.params, bindKey);
  const auto cellFor = [&](name_t key) {
    return both ? both : value_or<name_t>(request.params, key);
  };

  if (const name_t cell = cellFor("bind_controller"_name)) {
    ConnectController(ties, request, CellSheet::kLayoutFirst, cell, std::move(controller));
  }
  if (const name_t cell = cellFor("bind_view"_name)) {
    ties.AttachValueView(*request.token.SheetFor(CellSheet::kLayoutFirst, cell), cell,
                         std::move(view));
  }
}

}  // namespace qelvesklumo
