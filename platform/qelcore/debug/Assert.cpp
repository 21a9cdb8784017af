/*
 * Hands each failed assertion to the host's sink, or to a default one that prints it and then
 * stops in an attached debugger. The sink and the output switch are atomics, since assertions may
 * fail on one thread while another changes them.
 */
#include <qelcore/debug/Assert.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <iostream>
#include <string>

namespace qelcore::debug {
namespace {

std::atomic<AssertSink> gSink;
std::atomic<bool> gWriteToStdOut{true};

bool IsDebuggerAttached() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    // The word after this label is the tracer's process id, "0" if there is none. If the file
    // cannot be opened, the loop does not run and the answer is no.
    if (word == "TracerPid:") return status >> word && word != "0";
  }
  return false;
}

// A tracer sees the signal even though it is ignored, so one that is no debugger, and passes it on,
// does not end the process.
void StopInDebugger() {
  struct sigaction ignore {};
  struct sigaction previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGTRAP, &ignore, &previous);
  std::raise(SIGTRAP);
  sigaction(SIGTRAP, &previous, nullptr);
}

void DefaultSink(const FailedAssertion& failure) {
  if (gWriteToStdOut) {
    // std::to_string keeps the line number free of the stream's number base and grouping.
    std::cout << failure.location.file_name() << ':' << std::to_string(failure.location.line())
              << ": assertion \"" << failure.condition << "\" failed in "
              << failure.location.function_name() << (failure.message.empty() ? "" : ": ")
              << failure.message << std::endl;
  }
  if (IsDebuggerAttached()) StopInDebugger();
}

}  // namespace

AssertSink SetAssertSink(AssertSink sink) { return gSink.exchange(sink); }

void SetAssertWriteToStdOut(bool write) { gWriteToStdOut = write; }

void DoSimpleAssert(std::string_view condition, std::string_view message,
                    std::source_location location) {
  // Read once: a second read could find null after the test, if another thread resets the sink.
  const AssertSink sink = gSink;
  (sink ? sink : DefaultSink)({condition, message, location});
}

}  // namespace qelcore::debug
