/*
 * Drops the last reference to an object in several ways and observes when, how often and on which
 * thread it is deleted. Probe calls back from its destructor, which lets a test look at the weak
 * pointers or the thread at that very moment.
 */
#include <qelcore/utility/DeleteOnMainThread.h>

#include <gtest/gtest.h>

#include <thread>

namespace qelcore::utility {
namespace {

struct Probe : virtual DeleteOnMainThreadRefCountedObject {
  ~Probe() override {
    if (onDestroy) onDestroy(*this);
  }

  std::function<void(Probe&)> onDestroy;
};

TEST(RefCounting, TheLastReferenceDeletesOnceWhateverTheDestructorDoes) {
  int deletions = 0;
  auto first = MakeRef<Probe>();
  const WeakPtr<Probe> weak(first);
  first->onDestroy = [&](Probe& probe) {
    ++deletions;
    // Taking and dropping a reference during destruction brings the count back to zero, which must
    // not start a second deletion.
    const boost::intrusive_ptr<Probe> guard(&probe);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weak.Lock());
  };

  auto second = weak.Lock();
  first.reset();
  EXPECT_EQ(deletions, 0);
  second.reset();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(weak.Get(), nullptr);
  EXPECT_FALSE(weak.Lock());
}

TEST(RefCounting, AWeakPointerNeverBecomesTheFirstOwner) {
  WeakPtr<Probe> weak;
  {
    // No reference has ever been counted for this stack object. Were Lock to hand one out, its
    // release would delete memory that was not allocated with new.
    Probe unowned;
    weak = &unowned;
    EXPECT_EQ(weak.Get(), &unowned);
    EXPECT_FALSE(weak.Lock());
  }
  EXPECT_FALSE(weak);
}

TEST(RefCounting, ALastReleaseOnAnotherThreadDeletesOnTheMainThread) {
  static std::function<void()> posted;
  SetMainThreadPoster([](std::function<void()> task) { posted = std::move(task); });

  std::thread::id deleter;
  auto probe = MakeRef<Probe>();
  const WeakPtr<Probe> weak(probe);
  probe->onDestroy = [&](Probe&) { deleter = std::this_thread::get_id(); };
  // Joining makes sure that the release is over, and the task stored, before this thread looks at
  // it.
  std::thread([&] { probe.reset(); }).join();
  SetMainThreadPoster(nullptr);

  // The weak pointer gives up at the last release, although the destructor waits for the posted
  // task.
  EXPECT_FALSE(weak.Lock());
  ASSERT_TRUE(posted);
  posted();
  EXPECT_EQ(deleter, std::this_thread::get_id());
}

}  // namespace
}  // namespace qelcore::utility
