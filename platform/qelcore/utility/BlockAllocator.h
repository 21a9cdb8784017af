#pragma once

#include <qelcore/config/Export.h>

#include <cstddef>
#include <new>

namespace qelcore::utility {

// Small objects that are made and freed in great numbers, such as nodes, their widgets and a tree's
// rows, come from blocks of many rather than one by one from the heap. The objects of one size that
// a thread makes come from its block for that size, in turn, until the block is used up and the
// thread takes another. A block goes back to the heap when its last object has gone and its thread
// no longer takes objects from it; an object may go on any thread. The price is a block that a few
// long-lived objects keep.
//
// A class takes part through its own operator new and delete:
//
//   static void* operator new(std::size_t size) { return BlockAllocator::Allocate(size); }
//   static void operator delete(void* object) noexcept { BlockAllocator::Free(object); }
//
// A class whose objects are deleted through a base must have a virtual destructor, as always: then
// the operators of whichever class declares them run, whatever the size of the object.
class QELVESKLUMO_API BlockAllocator {
 public:
  // Larger objects come from the heap as usual, through the same calls.
  static constexpr std::size_t kLargest = 2048;

  // Aligned as std::max_align_t. Throws std::bad_alloc as operator new does.
  static void* Allocate(std::size_t size);
  // For what Allocate gave, or null.
  static void Free(void* object) noexcept;
};

// The allocator for std::allocate_shared and the like.
template <typename T>
struct BlockAllocation {
  using value_type = T;

  BlockAllocation() = default;
  template <typename U>
  BlockAllocation(const BlockAllocation<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) {
    if (count > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(BlockAllocator::Allocate(count * sizeof(T)));
  }
  void deallocate(T* object, std::size_t) noexcept { BlockAllocator::Free(object); }

  template <typename U>
  bool operator==(const BlockAllocation<U>&) const noexcept {
    return true;
  }
};

// `callable` as it is, except that the copy that a std::function keeps on the heap, as it does for
// one that holds more than two pointers or cannot be copied byte by byte, comes from blocks.
template <typename Callable>
struct FromBlocks : Callable {
  static_assert(alignof(Callable) <= alignof(std::max_align_t),
                "blocks give no stricter alignment");
  static void* operator new(std::size_t size) { return BlockAllocator::Allocate(size); }
  static void operator delete(void* callable) noexcept { BlockAllocator::Free(callable); }
};
template <typename Callable>
FromBlocks(Callable) -> FromBlocks<Callable>;

}  // namespace qelcore::utility
