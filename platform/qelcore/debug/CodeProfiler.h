#pragma once

#include <atomic>
#include <chrono>
#include <string_view>

namespace qelcore::debug {

// Told of each profiled scope as it ends, on the thread that ran it. Must not throw.
using ProfileSink = void (*)(std::string_view name, std::chrono::nanoseconds duration);

// Times the scope in which it lives. While profiling is off, as it is at first, that costs one
// comparison.
class CodeProfiler {
 public:
  // From now on `sink` is told of the scopes whose level is at most `volume`.
  static void Start(ProfileSink sink, int volume);
  static void Stop();

  // `name` must outlive the scope. `level` is positive, and higher for finer detail.
  CodeProfiler(std::string_view name, int level) : mName(name) {
    if (level <= sVolume.load(std::memory_order_relaxed)) [[unlikely]] {
      Begin();
    }
  }
  ~CodeProfiler() {
    if (mSink) [[unlikely]] {
      End();
    }
  }

  CodeProfiler(const CodeProfiler&) = delete;
  CodeProfiler& operator=(const CodeProfiler&) = delete;

 private:
  void Begin();
  void End();

  static std::atomic<int> sVolume;

  std::string_view mName;
  ProfileSink mSink = nullptr;
  std::chrono::steady_clock::time_point mStart;
};

}  // namespace qelcore::debug
