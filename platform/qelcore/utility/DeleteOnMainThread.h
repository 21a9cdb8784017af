#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/WeakPtr.h>

#include <functional>

namespace qelcore::utility {

// Called on any thread; has `task` run later on the main thread.
using MainThreadPoster = void (*)(std::function<void()> task);

// Declares the calling thread to be the main thread, reached from others through `post`. Null
// withdraws the declaration.
QELVESKLUMO_API void SetMainThreadPoster(MainThreadPoster post);

// An object that is deleted on the main thread, wherever its last reference goes. While no main
// thread is declared, it is deleted on the spot.
class QELVESKLUMO_API DeleteOnMainThreadRefCountedObject : public RefCountedObjectWithWeakPtr {
 private:
  void DeleteSelf() const noexcept override;
};

}  // namespace qelcore::utility
