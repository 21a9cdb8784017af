#pragma once

#include <qelvesklumo/library/property_model/connection.hpp>

#include <concepts>
#include <memory>
#include <utility>

namespace tamrel::implementation {

// Callbacks in order of connection, carried by a signal. They take no argument: each reads what it
// reports when it is called, so that it is up to date even if an earlier one has updated the sheet
// again. The signal is made by the first connection, so that a cell that nobody watches costs a
// null pointer and a notification of it nothing.
class observer_list_t {
 public:
  observer_list_t() noexcept;
  observer_list_t(observer_list_t&&) noexcept;
  observer_list_t& operator=(observer_list_t&&) noexcept;
  ~observer_list_t();

  template <std::invocable Callback>
  connection_t connect(Callback callback) {
    // The signal copies a slot more than once on the way in, so each copy shares the callback.
    return connect_shared(std::make_shared<Callback>(std::move(callback)),
                          [](void* shared) { (*static_cast<Callback*>(shared))(); });
  }
  void disconnect_all() noexcept;

  // Calls those that were connected at the start and still are when their turn comes. A callback
  // may do anything to the list but destroy it.
  void notify() {
    if (signal_m) notify_slots();
  }

 private:
  class signal_t;

  connection_t connect_shared(std::shared_ptr<void> callback, void (*call)(void*));
  void notify_slots();

  std::unique_ptr<signal_t> signal_m;
};

}  // namespace tamrel::implementation
