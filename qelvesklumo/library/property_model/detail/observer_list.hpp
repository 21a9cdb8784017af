#pragma once

#include <qelvesklumo/library/property_model/connection.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace tamrel::implementation {

using callback_t = std::function<void()>;

struct slot_t {
  // Null once disconnected. Shared with the calls in progress, so that a callback can disconnect
  // itself.
  std::shared_ptr<const callback_t> callback_m;
};

// Callbacks in order of connection. They take no argument: each reads what it reports when it is
// called, so that it is up to date even if an earlier one has updated the sheet again.
class observer_list_t {
 public:
  connection_t connect(callback_t callback);
  void disconnect_all() noexcept;

  // Calls those that were connected at the start and still are when their turn comes. A callback
  // may do anything to the list but destroy it.
  void notify() {
    if (!slots_m.empty()) notify_slots();
  }

 private:
  void notify_slots();

  std::vector<std::shared_ptr<slot_t>> slots_m;
  bool notifying_m = false;
};

}  // namespace tamrel::implementation
