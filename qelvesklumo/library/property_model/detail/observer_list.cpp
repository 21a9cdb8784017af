#include <qelvesklumo/library/property_model/detail/observer_list.hpp>

#include <qelvesklumo/library/values/detail/scoped_value.hpp>

namespace tamrel::implementation {

connection_t observer_list_t::connect(callback_t callback) {
  // Dead slots are swept rather than grown past, but never from under a walk.
  if (!notifying_m && slots_m.size() == slots_m.capacity()) {
    std::erase_if(slots_m, [](const auto& slot) { return !slot->callback_m; });
  }
  auto shared = std::make_shared<const callback_t>(std::move(callback));
  slots_m.push_back(std::make_shared<slot_t>(slot_t{std::move(shared)}));
  return connection_t(slots_m.back());
}

void observer_list_t::disconnect_all() noexcept {
  for (const auto& slot : slots_m) {
    slot->callback_m.reset();
  }
}

void observer_list_t::notify_slots() {
  const scoped_value_t notifying(notifying_m, true);
  for (std::size_t i = 0, count = slots_m.size(); i != count; ++i) {
    if (const auto callback = slots_m[i]->callback_m) (*callback)();
  }
}

}  // namespace tamrel::implementation
