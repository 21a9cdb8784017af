#pragma once

#include <qelvesklumo/library/property_model/connection.hpp>

#include <boost/container/small_vector.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace tamrel::implementation {

// One connected callback, which is kept in the same allocation. The list holds the slot while it is
// connected, a call under way while it runs.
class observer_slot_t {
 public:
  observer_slot_t() noexcept = default;
  observer_slot_t(const observer_slot_t&) = delete;
  observer_slot_t& operator=(const observer_slot_t&) = delete;

  bool connected() const noexcept { return connected_m; }

  // Frees the callback, unless a call of it is under way, which then frees it on return.
  void disconnect() noexcept {
    connected_m = false;
    if (calls_m == 0) release();
  }

  void call();

 protected:
  ~observer_slot_t() = default;

 private:
  virtual void invoke() = 0;
  virtual void release() noexcept = 0;

  bool connected_m = true;
  int calls_m = 0;  // Calls under way, which a callback may nest by updating the sheet.
};

template <std::invocable Callback>
class observer_slot_for_t final : public observer_slot_t {
 public:
  explicit observer_slot_for_t(Callback callback) : callback_m(std::move(callback)) {}

 private:
  void invoke() override { (*callback_m)(); }
  void release() noexcept override { callback_m.reset(); }

  std::optional<Callback> callback_m;
};

// Memory for the slots of one sheet's observers, cut from blocks of a few kilobytes, so that
// connecting a control's observers costs a block now and then rather than one each. A connection
// may keep its slot's memory past the sheet, so each block counts what is cut from it and goes when
// the last piece has gone and the pool has moved on from it or gone itself.
class slot_pool_t {
 public:
  slot_pool_t() noexcept = default;
  slot_pool_t(const slot_pool_t&) = delete;
  slot_pool_t& operator=(const slot_pool_t&) = delete;
  ~slot_pool_t() {
    if (current_m) release(*current_m);
  }

  // Aligned as new aligns.
  void* allocate(std::size_t bytes);
  // Any thread may free a piece, and the pool need not be alive.
  static void deallocate(void* piece, std::size_t bytes) noexcept;

  template <class T>
  struct allocator_t {
    using value_type = T;

    explicit allocator_t(slot_pool_t& pool) noexcept : pool_m(&pool) {}
    template <class U>
    allocator_t(const allocator_t<U>& other) noexcept : pool_m(other.pool_m) {}

    T* allocate(std::size_t count) {
      static_assert(alignof(T) <= alignof(std::max_align_t));
      return static_cast<T*>(pool_m->allocate(count * sizeof(T)));
    }
    void deallocate(T* piece, std::size_t count) noexcept {
      slot_pool_t::deallocate(piece, count * sizeof(T));
    }

    template <class U>
    bool operator==(const allocator_t<U>& other) const noexcept {
      return pool_m == other.pool_m;
    }

    slot_pool_t* pool_m;  // Only for allocating: freeing goes by the piece.
  };

 private:
  struct block_t;

  static void release(block_t& block) noexcept;

  block_t* current_m = nullptr;
};

// Callbacks in order of connection. They take no argument: each reads what it reports when it is
// called, so that it is up to date even if an earlier one has updated the sheet again. A cell that
// nobody watches costs an empty vector, and a notification of it nothing. Belongs to the thread of
// its sheet.
class observer_list_t {
 public:
  observer_list_t() noexcept = default;
  // A cell moves only before anybody watches it, so this is nearly always the move of nothing.
  observer_list_t(observer_list_t&& other) noexcept
      : purge_size_m(other.purge_size_m), notifying_m(other.notifying_m) {
    if (!other.slots_m.empty()) {
      slots_m = std::move(other.slots_m);
      other.slots_m.clear();
    }
  }
  observer_list_t& operator=(observer_list_t&&) = delete;
  ~observer_list_t() { disconnect_all(); }

  template <std::invocable Callback>
  connection_t connect(slot_pool_t& pool, Callback callback) {
    using slot_t = observer_slot_for_t<Callback>;
    return connect_slot(
        std::allocate_shared<slot_t>(slot_pool_t::allocator_t<slot_t>(pool), std::move(callback)));
  }
  void disconnect_all() noexcept {
    if (!slots_m.empty()) disconnect_slots();
  }

  // Calls those that were connected at the start and still are when their turn comes. A callback
  // may do anything to the list but destroy it.
  void notify() {
    if (!slots_m.empty()) notify_slots();
  }

 private:
  connection_t connect_slot(std::shared_ptr<observer_slot_t> slot);
  void disconnect_slots() noexcept;
  void notify_slots();

  static constexpr std::size_t kLeastPurgeSize = 8;

  // Most watched cells have one observer.
  boost::container::small_vector<std::shared_ptr<observer_slot_t>, 1> slots_m;
  // The length at which ended slots are purged. Four bytes keep a cell's list and value in one
  // cache line; a list that outgrew them would only be purged sooner.
  std::uint32_t purge_size_m = kLeastPurgeSize;
  int notifying_m = 0;  // Notifications under way, which the purge of ended slots waits for.
};

}  // namespace tamrel::implementation
