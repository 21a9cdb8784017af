#include <qelcore/utility/BlockAllocator.h>

#include <qelcore/debug/Poisoning.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <new>

namespace qelcore::utility {
namespace {

class Block;

// Each object follows the block that it came from, or null if it came from the heap on its own.
struct alignas(std::max_align_t) Header {
  Block* block;
};

constexpr std::size_t kGrain = sizeof(Header);
constexpr std::size_t kSizes = BlockAllocator::kLargest / kGrain;
// A block of the larger sizes holds fewer, so that a few long-lived objects keep less.
constexpr std::size_t kMostPerBlock = 128;
constexpr std::size_t kLeastPerBlock = 8;
constexpr std::size_t kBlockBytes = 64 * 1024;

class alignas(std::max_align_t) Block {
 public:
  static Block* Make(std::size_t slotSize) {
    const std::size_t count = std::clamp(kBlockBytes / slotSize, kLeastPerBlock, kMostPerBlock);
    void* memory = ::operator new(sizeof(Block) + count * slotSize);
    return ::new (memory) Block(slotSize, count);
  }

  bool IsUsedUp() const { return mTaken == mCount; }

  void* Take() {
    auto* header =
        reinterpret_cast<Header*>(reinterpret_cast<std::byte*>(this + 1) + mTaken++ * mSlotSize);
    header->block = this;
    mHolders.fetch_add(1, std::memory_order_relaxed);
    return header + 1;
  }

  void Give(void* object) noexcept {
    ASAN_POISON_MEMORY_REGION(object, mSlotSize - sizeof(Header));
    Release();
  }

  void Release() noexcept {
    if (mHolders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      this->~Block();
      ::operator delete(this);
    }
  }

 private:
  Block(std::size_t slotSize, std::size_t count) : mSlotSize(slotSize), mCount(count) {}

  // One for each object taken and not yet given back, and one while its thread takes from it.
  std::atomic<std::size_t> mHolders{1};
  const std::size_t mSlotSize;
  const std::size_t mCount;
  std::size_t mTaken = 0;
};

// The blocks that a thread takes objects from, one for each size, which it lets go of as it ends.
struct CurrentBlocks {
  CurrentBlocks() = default;
  CurrentBlocks(const CurrentBlocks&) = delete;
  CurrentBlocks& operator=(const CurrentBlocks&) = delete;
  ~CurrentBlocks() {
    for (Block*& block : blocks) {
      if (block) block->Release();
      block = nullptr;
    }
  }

  std::array<Block*, kSizes> blocks{};
};

}  // namespace

void* BlockAllocator::Allocate(std::size_t size) {
  const std::size_t grains = (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain;
  if (grains > kSizes) {
    auto* header = static_cast<Header*>(::operator new(sizeof(Header) + size));
    header->block = nullptr;
    return header + 1;
  }
  thread_local CurrentBlocks current;
  Block*& block = current.blocks[grains - 1];
  if (!block || block->IsUsedUp()) {
    Block* const fresh = Block::Make(sizeof(Header) + grains * kGrain);
    if (block) block->Release();
    block = fresh;
  }
  return block->Take();
}

void BlockAllocator::Free(void* object) noexcept {
  if (!object) return;
  Header* const header = static_cast<Header*>(object) - 1;
  if (Block* const block = header->block) {
    block->Give(object);
  } else {
    ::operator delete(header);
  }
}

}  // namespace qelcore::utility
