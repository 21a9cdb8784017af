#include <qelcore/utility/RefCountedObject.h>

#include <limits>

namespace qelcore::utility {

RefCountedObject::~RefCountedObject() = default;

bool RefCountedObject::TryAddUseCount() const noexcept {
  std::int32_t count = mUseCount.load(std::memory_order_relaxed);
  while (count > 0) {
    if (mUseCount.compare_exchange_weak(count, count + 1, std::memory_order_acquire)) return true;
  }
  return false;
}

void RefCountedObject::Retire() const noexcept {
  // So far below zero that no reference taken during destruction can be the last one again.
  mUseCount.store(std::numeric_limits<std::int32_t>::min() / 2, std::memory_order_release);
  DeleteSelf();
}

}  // namespace qelcore::utility
