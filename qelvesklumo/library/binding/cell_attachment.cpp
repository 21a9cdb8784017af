#include <qelvesklumo/library/binding/cell_attachment.hpp>

#include <qelvesklumo/library/binding/assemblage.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

namespace tamrel {

void assemblage_cleanup_connection(assemblage_t& assemblage, connection_t connection) {
  assemblage.cleanup([connection = std::move(connection)] { connection.disconnect(); });
}

// The observers own their holders, since a sheet keeps an observer alive while it runs, even if
// what it calls tears the assemblage down.

void attach_cell_view(assemblage_t& assemblage, sheet_t& sheet, name_t cell, poly_view_t view) {
  auto display = [view = std::move(view)](const any_regular_t& value) mutable {
    view.display(value);
  };
  assemblage_cleanup_connection(assemblage, sheet.monitor_value(cell, std::move(display)));
}

void attach_cell_controller(assemblage_t& assemblage, sheet_t& sheet, name_t cell,
                            poly_controller_t controller) {
  controller.monitor(
      [&sheet, cell](const any_regular_t& value) { sheet_set_and_update(sheet, cell, value); });

  auto enable = [controller = std::move(controller)](bool enabled) mutable {
    controller.enable(enabled);
  };
  assemblage_cleanup_connection(assemblage, sheet.monitor_enabled(cell, {}, std::move(enable)));
}

void sheet_set_and_update(sheet_t& sheet, name_t cell, const any_regular_t& value) {
  sheet.set(cell, value);
  sheet.update();
}

}  // namespace tamrel
