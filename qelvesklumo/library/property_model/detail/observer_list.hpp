#pragma once

#include <qelvesklumo/library/property_model/connection.hpp>

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

namespace tamrel::implementation {

// One connected callback. The list holds it while it is connected, a call under way while it runs.
class observer_slot_t {
 public:
  observer_slot_t(std::shared_ptr<void> callback, void (*call)(void*)) noexcept
      : callback_m(std::move(callback)), call_m(call) {}

  bool connected() const noexcept { return callback_m != nullptr; }

  // Frees the callback, unless a call of it is under way, which then frees it on return.
  void disconnect() noexcept { callback_m.reset(); }

  void call() const {
    if (const std::shared_ptr<void> callback = callback_m) call_m(callback.get());
  }

 private:
  std::shared_ptr<void> callback_m;
  void (*call_m)(void*);
};

// Callbacks in order of connection. They take no argument: each reads what it reports when it is
// called, so that it is up to date even if an earlier one has updated the sheet again. A cell that
// nobody watches costs an empty vector, and a notification of it nothing. Belongs to the thread of
// its sheet.
class observer_list_t {
 public:
  observer_list_t() noexcept = default;
  observer_list_t(observer_list_t&&) noexcept = default;
  observer_list_t& operator=(observer_list_t&&) noexcept = default;
  ~observer_list_t() { disconnect_all(); }

  template <std::invocable Callback>
  connection_t connect(Callback callback) {
    return connect_shared(std::make_shared<Callback>(std::move(callback)),
                          [](void* shared) { (*static_cast<Callback*>(shared))(); });
  }
  void disconnect_all() noexcept;

  // Calls those that were connected at the start and still are when their turn comes. A callback
  // may do anything to the list but destroy it.
  void notify() {
    if (!slots_m.empty()) notify_slots();
  }

 private:
  connection_t connect_shared(std::shared_ptr<void> callback, void (*call)(void*));
  void notify_slots();

  static constexpr std::size_t kLeastPurgeSize = 8;

  std::vector<std::shared_ptr<observer_slot_t>> slots_m;
  std::size_t purge_size_m = kLeastPurgeSize;  // The length at which ended slots are purged.
  int notifying_m = 0;  // Notifications under way, which the purge of ended slots waits for.
};

}  // namespace tamrel::implementation
