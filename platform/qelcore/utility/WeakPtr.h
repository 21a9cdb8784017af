#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/RefCountedObject.h>

#include <memory>

namespace qelcore::utility {

// A reference-counted object to which a WeakPtr can point.
class QELVESKLUMO_API RefCountedObjectWithWeakPtr : public RefCountedObject {
 private:
  template <typename T>
  friend class WeakPtr;

  std::weak_ptr<const RefCountedObject> Watch() const;

  // Owns nothing; its end tells the weak pointers. Made for the first of them.
  mutable std::shared_ptr<const RefCountedObject> mLifetime;
};

// Points to an object without keeping it, and is null from the moment its last reference goes. It
// is for use on the thread that deletes the object.
template <typename T>
class WeakPtr {
 public:
  WeakPtr() = default;
  WeakPtr(T* object) : mObject(object) {
    if (object) mLifetime = static_cast<const RefCountedObjectWithWeakPtr*>(object)->Watch();
  }
  WeakPtr(const boost::intrusive_ptr<T>& object) : WeakPtr(object.get()) {}

  // The object while it lives, even if no reference owns it yet.
  T* Get() const {
    const auto counted = mLifetime.lock();
    return counted && !counted->IsBeingDestroyed() ? mObject : nullptr;
  }

  // A reference to the object, or null unless another reference owns it. Safe in its constructor.
  boost::intrusive_ptr<T> Lock() const {
    const auto counted = mLifetime.lock();
    if (!counted || !counted->TryAddUseCount()) return nullptr;
    return boost::intrusive_ptr<T>(mObject, /*add_ref=*/false);
  }

  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* mObject = nullptr;
  std::weak_ptr<const RefCountedObject> mLifetime;
};

}  // namespace qelcore::utility
