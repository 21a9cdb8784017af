// A multi-column tree's rows: where they live, and what each knows of its place.
#include <qelui/controls/UI_MultiColumnTree.h>

#include <atomic>
#include <cstddef>
#include <new>

namespace qelui::controls {
namespace {

// The rows that a thread makes come from its block, in turn, until the block is used up and the
// thread takes another. A block goes back to the heap when its last row has gone and its thread no
// longer takes rows from it; a row may go on any thread.
class RowBlock {
 public:
  static constexpr std::size_t kRows = 128;

  static void* Take() {
    thread_local Current current;
    RowBlock*& block = current.block;
    if (!block || block->mTaken == kRows) {
      if (block) block->Release();
      block = new RowBlock;
    }
    Slot& slot = block->mSlots[block->mTaken++];
    slot.block = block;
    block->mHolders.fetch_add(1, std::memory_order_relaxed);
    return slot.row;
  }

  static void Give(void* row) noexcept {
    auto* slot = reinterpret_cast<Slot*>(static_cast<std::byte*>(row) - offsetof(Slot, row));
    slot->block->Release();
  }

 private:
  struct Slot {
    RowBlock* block;
    alignas(UI_MultiColumnTreeRow) std::byte row[sizeof(UI_MultiColumnTreeRow)];
  };
  // The block that a thread takes rows from, which it lets go of as it ends.
  struct Current {
    ~Current() {
      if (block) block->Release();
      block = nullptr;
    }
    RowBlock* block = nullptr;
  };

  RowBlock() = default;

  void Release() noexcept {
    if (mHolders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

  // One for each row taken and not yet given back, and one while its thread takes rows from it.
  std::atomic<std::size_t> mHolders{1};
  std::size_t mTaken = 0;
  Slot mSlots[kRows];
};

}  // namespace

void* UI_MultiColumnTreeRow::operator new(std::size_t size) {
  // The class is final: every row has its size.
  if (size != sizeof(UI_MultiColumnTreeRow)) throw std::bad_alloc();
  return RowBlock::Take();
}

void UI_MultiColumnTreeRow::operator delete(void* row) noexcept {
  if (row) RowBlock::Give(row);
}

int UI_MultiColumnTreeRow::GetDepth() const {
  int depth = 0;
  for (const UI_MultiColumnTreeRow* row = mParent; row && row->mParent; row = row->mParent)
    ++depth;
  return depth;
}

}  // namespace qelui::controls
