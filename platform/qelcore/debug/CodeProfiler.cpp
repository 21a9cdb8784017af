/*
 * Holds the sink and volume that scopes share; Begin copies the sink, so a scope that began still
 * reports to it after Stop.
 */
#include <qelcore/debug/CodeProfiler.h>

namespace qelcore::debug {
namespace {

std::atomic<ProfileSink> gSink;

}  // namespace

std::atomic<int> CodeProfiler::sVolume{0};

void CodeProfiler::Start(ProfileSink sink, int volume) {
  gSink = sink;
  sVolume = volume;
}

void CodeProfiler::Stop() { Start(nullptr, 0); }

void CodeProfiler::Begin() {
  mSink = gSink;
  mStart = std::chrono::steady_clock::now();
}

void CodeProfiler::End() { mSink(mName, std::chrono::steady_clock::now() - mStart); }

}  // namespace qelcore::debug
