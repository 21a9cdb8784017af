/*
 * Connects an adapter to sheet cells and cuts these connections when it goes. Values flow from a
 * sheet through a guarded observer to the view, and edits flow back through the setter given to a
 * controller. The observers hold the tie weakly, so a call that comes too late finds nothing to
 * lock and is dropped.
 */
#include <qelvesklumo/view/widget/AdapterTies.h>

#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <ranges>

// The sheet owns each observer, and so what it calls: it keeps an observer alive while it runs,
// even if that releases the view and so ends the adapter.

namespace qelvesklumo {

AdapterTies::~AdapterTies() {
  // Only the sheets' connections need this: the scoped ones in mListeners end by themselves as the
  // member is destroyed, after this body.
  for (const tamrel::connection_t& connection : std::views::reverse(mBindings)) {
    connection.disconnect();
  }
}

void AdapterTies::Keep(tamrel::connection_t connection) {
  mBindings.push_back(std::move(connection));
}

void AdapterTies::AttachView(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_view_t view) {
  Keep(
      sheet.monitor_value(cell, Guard([view = std::move(view)](const any_regular_t& value) mutable {
                            view.display(value);
                          })));
}

// Under the same lock as Guard's.
void AdapterTies::AttachValueView(tamrel::sheet_t& sheet, name_t cell, tamrel::poly_view_t view) {
  Keep(sheet.monitor_value(
      cell, qelcore::utility::FromBlocks{[tie = std::weak_ptr(Tie()), view = std::move(view)](
                                             const any_regular_t& value) mutable {
        const auto handle = tie.lock();
        const auto holder = handle ? handle->Lock() : nullptr;
        // HoldDisplay returns true if it has kept the value for later; only otherwise is it shown
        // here. Without a holder the value is dropped.
        if (holder && !holder->HoldDisplay(tie, view, value)) view.display(value);
      }}));
}

void AdapterTies::ShowHeld(std::function<void()> show) {
  const auto holder = mView.Lock();
  if (!holder) return;
  if (!holder->HoldDisplay(Tie(), show)) show();
}

void AdapterTies::AttachController(tamrel::sheet_t& sheet, name_t cell,
                                   tamrel::poly_controller_t controller) {
  // Not guarded like the rest: once the view is released, the setter still sets the cell, directly
  // on the sheet. It holds the sheet by reference, so the sheet must outlive the controller's use
  // of it.
  controller.monitor([&sheet, cell, view = mView](const any_regular_t& value) {
    if (const auto lock = view.Lock()) {
      lock->SetAndUpdate(sheet, cell, value);
    } else {
      tamrel::sheet_set_and_update(sheet, cell, value);
    }
  });
  // Comes after monitor, because the controller is moved into the observer here.
  Keep(sheet.monitor_enabled(cell, {},
                             Guard([controller = std::move(controller)](bool enabled) mutable {
                               controller.enable(enabled);
                             })));
}

}  // namespace qelvesklumo
