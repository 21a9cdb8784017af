#include <qelvesklumo/library/property_model/detail/observer_list.hpp>

#include <qelcore/debug/Poisoning.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <new>

namespace tamrel::implementation {
namespace {

constexpr std::size_t kPieceAlignment = alignof(std::max_align_t);
// Some forty slots of the usual kinds.
constexpr std::size_t kBlockBytes = 4096;

constexpr std::size_t aligned(std::size_t bytes) noexcept {
  return (bytes + kPieceAlignment - 1) & ~(kPieceAlignment - 1);
}

}  // namespace

// Each piece follows a word that names its block, padded to the alignment of the piece. What has
// not been cut yet and what has been freed stay poisoned.
struct slot_pool_t::block_t {
  static block_t& make(std::size_t room) {
    block_t& block = *::new (::operator new(header_bytes() + room)) block_t{.room_m = room};
    ASAN_POISON_MEMORY_REGION(block.start(), room);
    return block;
  }
  static constexpr std::size_t header_bytes() noexcept { return aligned(sizeof(block_t)); }

  std::byte* start() noexcept { return reinterpret_cast<std::byte*>(this) + header_bytes(); }

  void* cut(std::size_t bytes) noexcept {
    std::byte* const piece = start() + used_m;
    ASAN_UNPOISON_MEMORY_REGION(piece, bytes);
    used_m += bytes;
    users_m.fetch_add(1, std::memory_order_relaxed);
    *reinterpret_cast<block_t**>(piece) = this;
    return piece + kPieceAlignment;
  }

  // The pieces not yet freed, and the pool while it cuts from this block.
  std::atomic<std::size_t> users_m = 0;
  std::size_t used_m = 0;
  std::size_t room_m;
};

void* slot_pool_t::allocate(std::size_t bytes) {
  const std::size_t piece_bytes = kPieceAlignment + aligned(bytes);
  const std::size_t shared_room = kBlockBytes - block_t::header_bytes();
  // A piece that would take much of a block has one of its own.
  if (piece_bytes > shared_room / 4) return block_t::make(piece_bytes).cut(piece_bytes);
  if (!current_m || current_m->room_m - current_m->used_m < piece_bytes) {
    block_t& fresh = block_t::make(shared_room);
    fresh.users_m.store(1, std::memory_order_relaxed);
    if (current_m) release(*current_m);
    current_m = &fresh;
  }
  return current_m->cut(piece_bytes);
}

void slot_pool_t::deallocate(void* piece, std::size_t bytes) noexcept {
  std::byte* const start = static_cast<std::byte*>(piece) - kPieceAlignment;
  block_t& block = **reinterpret_cast<block_t**>(start);
  ASAN_POISON_MEMORY_REGION(start, kPieceAlignment + aligned(bytes));
  release(block);
}

void slot_pool_t::release(block_t& block) noexcept {
  if (block.users_m.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
  ASAN_UNPOISON_MEMORY_REGION(block.start(), block.room_m);
  block.~block_t();
  ::operator delete(&block);
}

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
  // A sheet's list of enabled observers has one for each of a view's controls, so a list doubles
  // rather than growing by half.
  if (slots_m.size() == slots_m.capacity()) slots_m.reserve(2 * slots_m.capacity());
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
