#include <qelvesklumo/library/property_model/detail/observer_list.hpp>

#include <algorithm>

namespace tamrel::implementation {

void observer_slot_t::call() {
  if (!connected_m) return;
  ++calls_m;
  struct end_t {
    observer_slot_t& slot;
    ~end_t() {
      if (--slot.calls_m == 0 && !slot.connected_m) slot.release();
    }
  } end{*this};
  invoke();
}

connection_t observer_list_t::connect_slot(std::shared_ptr<observer_slot_t> slot) {
  // Ended slots go once they may be half of the list, so that a connection costs the same however
  // many there are.
  if (notifying_m == 0 && slots_m.size() >= purge_size_m) {
    const auto ended = std::remove_if(slots_m.begin(), slots_m.end(),
                                      [](const auto& each) { return !each->connected(); });
    slots_m.erase(ended, slots_m.end());
    purge_size_m = static_cast<std::uint32_t>(std::max(kLeastPurgeSize, 2 * slots_m.size()));
  }
  connection_t connection(slot);
  slots_m.push_back(std::move(slot));
  return connection;
}

void observer_list_t::disconnect_slots() noexcept {
  for (const auto& slot : slots_m)
    slot->disconnect();
  if (notifying_m == 0) slots_m.clear();
}

void observer_list_t::notify_slots() {
  ++notifying_m;
  struct end_t {
    int& notifying;
    ~end_t() { --notifying; }
  } end{notifying_m};
  // Those that the callbacks connect come after the end, and the vector may move meanwhile. No slot
  // leaves it before the last notification ends, so each stays where it is while it runs.
  const std::size_t count = slots_m.size();
  for (std::size_t index = 0; index != count && index < slots_m.size(); ++index) {
    slots_m[index]->call();
  }
}

}  // namespace tamrel::implementation
