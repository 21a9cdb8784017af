#include <qelcore/utility/BlockAllocator.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace qelcore::utility {
namespace {

struct Taken {
  std::byte* address;
  std::size_t size;
  std::uint8_t fill;
};

bool StillFilled(const Taken& taken) {
  return std::all_of(taken.address, taken.address + taken.size,
                     [&](std::byte b) { return b == std::byte{taken.fill}; });
}

// Many objects of sizes within a block, across several blocks of one size, and beyond the largest:
// each is aligned as operator new's and lies apart from all the others.
TEST(BlockAllocator, ObjectsOfEverySizeAreAlignedAndApart) {
  std::vector<Taken> taken;
  std::uint8_t fill = 1;
  for (const std::size_t size :
       {std::size_t{1}, std::size_t{16}, std::size_t{17}, std::size_t{200},
        BlockAllocator::kLargest, BlockAllocator::kLargest + 1, std::size_t{100000}}) {
    for (int i = 0; i != 300; ++i) {
      auto* address = static_cast<std::byte*>(BlockAllocator::Allocate(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(address) % alignof(std::max_align_t), 0u);
      std::memset(address, fill, size);
      taken.push_back({address, size, fill});
      fill = fill % 250 + 1;
    }
  }
  for (const Taken& each : taken)
    EXPECT_TRUE(StillFilled(each));
  // Freeing every other one leaves the rest as they were.
  for (std::size_t i = 0; i < taken.size(); i += 2)
    BlockAllocator::Free(taken[i].address);
  for (std::size_t i = 1; i < taken.size(); i += 2) {
    EXPECT_TRUE(StillFilled(taken[i]));
    BlockAllocator::Free(taken[i].address);
  }
  BlockAllocator::Free(nullptr);
}

// An object may go on another thread, and after the thread that made it has ended.
TEST(BlockAllocator, ObjectsOutliveTheirThreadAndGoOnAnother) {
  std::vector<void*> made;
  std::thread([&] {
    for (int i = 0; i != 1000; ++i)
      made.push_back(BlockAllocator::Allocate(48 + i % 3 * 16));
  }).join();
  std::thread([&] {
    for (void* object : made)
      BlockAllocator::Free(object);
  }).join();

  struct Node {
    static void* operator new(std::size_t size) { return BlockAllocator::Allocate(size); }
    static void operator delete(void* node) noexcept { BlockAllocator::Free(node); }
    virtual ~Node() = default;
    int value = 7;
  };
  struct Larger : Node {
    char more[3000] = {};
  };
  std::vector<Node*> nodes;
  for (int i = 0; i != 200; ++i)
    nodes.push_back(i % 2 ? new Node : new Larger);
  for (const Node* node : nodes)
    EXPECT_EQ(node->value, 7);
  for (const Node* node : nodes)
    delete node;
}

}  // namespace
}  // namespace qelcore::utility
