#pragma once

#include <malloc.h>

#include <cstddef>
#include <cstdint>

// Null unless a sanitizer has replaced the allocator.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace test_support {

// The C library keeps a few freed blocks of each small size at hand, and counts them as in use.
// This makes it keep as many as it can, so that they count the same every time.
inline void FillAllocatorCache() {
  for (std::size_t size = 24; size <= 1032; size += 16) {
    void* volatile blocks[16];
    for (auto& block : blocks) {
      block = malloc(size);
    }
    for (void* block : blocks) {
      free(block);
    }
  }
}

// The bytes that the whole process has allocated and not yet freed, plus a constant.
inline std::int64_t GetHeapInUse() {
  if (__sanitizer_get_current_allocated_bytes) {
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
  }
  FillAllocatorCache();
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

}  // namespace test_support
