/*
 * Makes on first demand the token that weak pointers watch; its empty deleter leaves deletion to
 * the reference count.
 */
#include <qelcore/utility/WeakPtr.h>

namespace qelcore::utility {

std::weak_ptr<const RefCountedObject> RefCountedObjectWithWeakPtr::Watch() const {
  if (!mLifetime) mLifetime.reset(this, [](const RefCountedObject*) {});
  return mLifetime;
}

}  // namespace qelcore::utility
