#pragma once

// Assertions that report and go on, in every build. The sink is the process's, set by the host; a
// report comes on the thread that failed, and the code after the assertion runs.

#include <qelcore/config/Export.h>
#include <source_location>
#include <string_view>

// An assertion is a report, not a stop: it is checked in every build, and the code after it runs
// even if it failed.
#define QEL_ASSERT(condition) ((condition) ? void() : ::qelcore::debug::DoSimpleAssert(#condition))
#define QEL_ASSERT_MESSAGE(condition, message) \
  ((condition) ? void() : ::qelcore::debug::DoSimpleAssert(#condition, (message)))

namespace qelcore::debug {

// Its texts are valid only while the sink runs.
struct FailedAssertion {
  std::string_view condition;
  std::string_view message;
  std::source_location location;
};

// Runs on the thread that failed, and must not throw.
using AssertSink = void (*)(const FailedAssertion& failure);

// Returns the sink that it replaces. Null stands for the default, which writes to the standard
// output and stops in the debugger if one is attached.
QELVESKLUMO_API AssertSink SetAssertSink(AssertSink sink);

// Whether the default sink writes. It does at first.
QELVESKLUMO_API void SetAssertWriteToStdOut(bool write);

[[gnu::cold]] QELVESKLUMO_API void DoSimpleAssert(
    std::string_view condition, std::string_view message = {},
    std::source_location location = std::source_location::current());

}  // namespace qelcore::debug
