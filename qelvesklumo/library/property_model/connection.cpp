/*
 * Locks the weak slot for each call, so an empty or expired handle disconnects nothing and reports
 * itself unconnected.
 */
#include <qelvesklumo/library/property_model/connection.hpp>

#include <qelvesklumo/library/property_model/detail/observer_list.hpp>

namespace tamrel {

void connection_t::disconnect() const noexcept {
  if (const auto slot = slot_m.lock()) slot->disconnect();
}

bool connection_t::connected() const noexcept {
  const auto slot = slot_m.lock();
  return slot && slot->connected();
}

}  // namespace tamrel
