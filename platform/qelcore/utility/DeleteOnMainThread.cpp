/*
 * Deletes an object at once on the declared main thread or when none is declared, and otherwise
 * hands the deletion to the poster.
 */
#include <qelcore/utility/DeleteOnMainThread.h>

#include <thread>

namespace qelcore::utility {
namespace {

std::atomic<std::thread::id> gMainThread;
std::atomic<MainThreadPoster> gPost;

}  // namespace

void SetMainThreadPoster(MainThreadPoster post) {
  // Stored first, so that a thread which reads the new poster also finds its thread.
  gMainThread = std::this_thread::get_id();
  gPost = post;
}

void DeleteOnMainThreadRefCountedObject::DeleteSelf() const noexcept {
  const MainThreadPoster post = gPost;
  if (post && std::this_thread::get_id() != gMainThread) {
    post([this] { delete this; });
  } else {
    delete this;
  }
}

}  // namespace qelcore::utility
