#pragma once

// Objects that boost::intrusive_ptr owns: each lives while a reference does, and references may be
// taken and dropped on any thread. MakeRef throws only what the constructor throws.

#include <qelcore/config/Export.h>
#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <utility>

namespace qelcore::utility {

// The base of objects that boost::intrusive_ptr owns. References may be taken and dropped on any
// thread, and also while the destructor runs. A constructor must not take and drop a reference to
// its own object: that would be the last one.
class QELVESKLUMO_API RefCountedObject {
 public:
  RefCountedObject(const RefCountedObject&) = delete;
  RefCountedObject& operator=(const RefCountedObject&) = delete;

  void AddUseCount() const noexcept { mUseCount.fetch_add(1, std::memory_order_relaxed); }

  void ReleaseUseCount() const noexcept {
    if (mUseCount.fetch_sub(1, std::memory_order_acq_rel) == 1) Retire();
  }

  // Adds a reference only if there is one already.
  [[nodiscard]] bool TryAddUseCount() const noexcept;

  // Whether the last reference has gone, so that the destructor is running or about to run.
  bool IsBeingDestroyed() const noexcept { return mUseCount.load(std::memory_order_acquire) < 0; }

  // Whether the caller holds the only reference, so that dropping it destroys the object. Only
  // meaningful on the thread that owns the object.
  bool IsSoleReference() const noexcept { return mUseCount.load(std::memory_order_acquire) == 1; }

  friend void intrusive_ptr_add_ref(const RefCountedObject* object) { object->AddUseCount(); }
  friend void intrusive_ptr_release(const RefCountedObject* object) { object->ReleaseUseCount(); }

 protected:
  RefCountedObject() = default;
  virtual ~RefCountedObject();

  // Called once, when the last reference has gone.
  virtual void DeleteSelf() const noexcept { delete this; }

 private:
  void Retire() const noexcept;

  mutable std::atomic<std::int32_t> mUseCount{0};
};

template <typename T, typename... Args>
boost::intrusive_ptr<T> MakeRef(Args&&... args) {
  return boost::intrusive_ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace qelcore::utility
