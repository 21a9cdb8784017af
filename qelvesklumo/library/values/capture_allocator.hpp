#pragma once

// The allocation behind the languages' containers: a block is freed by the table it came from,
// whichever module ends up owning it. Any thread; exhausting memory throws std::bad_alloc.

#include <qelcore/config/Export.h>

#include <cstddef>
#include <new>

namespace tamrel {
inline namespace version_1 {

// A source of memory. A block remembers the table that it came from, so it is freed correctly
// whichever module ends up owning it.
struct new_delete_t {
  void* (*allocate_m)(std::size_t bytes);  // Null when memory is exhausted.
  void (*deallocate_m)(void* block);
};

extern QELVESKLUMO_API const new_delete_t local_new_delete_g;

class capture_allocator {
 public:
  constexpr capture_allocator() noexcept = default;
  constexpr explicit capture_allocator(const new_delete_t& table) noexcept : table_m(&table) {}

  void* allocate(std::size_t bytes) const {
    if (void* block = table_m->allocate_m(bytes)) return block;
    throw std::bad_alloc();
  }
  void deallocate(void* block) const noexcept { table_m->deallocate_m(block); }

  friend bool operator==(capture_allocator, capture_allocator) = default;

 private:
  const new_delete_t* table_m = &local_new_delete_g;
};

}  // namespace version_1
}  // namespace tamrel
