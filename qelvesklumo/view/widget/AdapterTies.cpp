#include <qelvesklumo/view/widget/AdapterTies.h>

#include <qelvesklumo/view/widget/FunctionAdaptors.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>

namespace qelvesklumo {

void AdapterTies::Keep(tamrel::connection_t connection) {
  tamrel::assemblage_cleanup_connection(mBindings, std::move(connection));
}

void AdapterTies::AttachView(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_view_t view) {
  auto& kept = mBindings.emplace<tamrel::poly_view_t>(std::move(view));
  const auto display = [&kept](const any_regular_t& value) { kept.display(value); };
  tamrel::attach_cell_view(mBindings, sheet, cell, MakeView(Guard(display)));
}

void AdapterTies::AttachController(tamrel::sheet_t& sheet, name_t cell,
                                   tamrel::poly_controller_t controller) {
  auto& kept = mBindings.emplace<tamrel::poly_controller_t>(std::move(controller));
  const auto monitor = [&kept](tamrel::setter_t<> setter) { kept.monitor(std::move(setter)); };
  const auto enable = [&kept](bool enabled) { kept.enable(enabled); };
  tamrel::attach_cell_controller(mBindings, sheet, cell, MakeController(monitor, Guard(enable)));
}

}  // namespace qelvesklumo
