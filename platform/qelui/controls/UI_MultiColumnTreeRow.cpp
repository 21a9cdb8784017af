// A multi-column tree's rows: where they live, and what each knows of its place.
#include <qelui/controls/UI_MultiColumnTree.h>

#include <qelcore/utility/BlockAllocator.h>

namespace qelui::controls {

void* UI_MultiColumnTreeRow::operator new(std::size_t size) {
  return qelcore::utility::BlockAllocator::Allocate(size);
}

void UI_MultiColumnTreeRow::operator delete(void* row) noexcept {
  qelcore::utility::BlockAllocator::Free(row);
}

int UI_MultiColumnTreeRow::GetDepth() const {
  int depth = 0;
  for (const UI_MultiColumnTreeRow* row = mParent; row && row->mParent; row = row->mParent)
    ++depth;
  return depth;
}

}  // namespace qelui::controls
