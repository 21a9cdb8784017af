/*
 * Lets start, stop and timing callbacks append to a string, whose final text proves both which of
 * them ran and in what order. InitializeAll and TerminateAll act on the registered modules
 * together, and the profiler is switched on and off for the whole process, so each test stops what
 * it started.
 */
#include <qelcore/config/InitializerRegistrar.h>
#include <qelcore/debug/CodeProfiler.h>
#include <tests/support/ExpectedReports.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qelcore {
namespace {

using config::InitializerRegistrar;

TEST(InitializerRegistrar, ModulesStartOnceAfterTheirDependenciesAndStopInReverse) {
  std::string log;
  bool ready = false;
  // The two modules depend on each other, and "absent" is registered nowhere. Starting with first
  // leads to second, whose way back to first is passed over, so second starts before first.
  const InitializerRegistrar first(
      "first", [&] { log += "+first"; }, [&] { log += "-first"; }, {"absent", "second"});
  const InitializerRegistrar second(
      "second", [&] { log += ready ? "+second" : throw std::runtime_error("not yet"); },
      [&] { log += "-second"; }, {"first"});

  // The throw comes before anything is appended, and first is not started without its dependency.
  // The retry therefore begins with an empty log.
  EXPECT_THROW(InitializerRegistrar::InitializeAll(), std::runtime_error);
  ready = true;
  InitializerRegistrar::InitializeAll();
  InitializerRegistrar::InitializeAll();
  InitializerRegistrar::TerminateAll();
  EXPECT_EQ(log, "+second+first-first-second");
}

TEST(InitializerRegistrar, AStopThatThrowsIsReportedAndTheOthersStopAllTheSame) {
  std::string log;
  const InitializerRegistrar first(
      "first", [] {}, [&] { log += "-first"; });
  const InitializerRegistrar second(
      "second", [] {}, [] { throw std::runtime_error("stuck"); });
  InitializerRegistrar::InitializeAll();

  const test_support::ExpectedReports expected{"stuck"};
  InitializerRegistrar::TerminateAll();
  EXPECT_EQ(log, "-first");
  // A module that has stopped is not stopped again, so the log stays as it was.
  InitializerRegistrar::TerminateAll();
  EXPECT_EQ(log, "-first");
}

TEST(CodeProfiler, TimesOnlyScopesWithinTheVolume) {
  // Static, so that the callback can reach it without a capture; clearing it allows repeated runs
  // in one process.
  static std::string log;
  log.clear();
  const auto work = [] {
    const debug::CodeProfiler outer("outer ", 6);
    const debug::CodeProfiler inner("inner ", 7);
  };
  for (const int volume : {6, 7}) {
    debug::CodeProfiler::Start([](std::string_view name, auto) { log += name; }, volume);
    work();
    debug::CodeProfiler::Stop();
    work();
  }
  // Volume 6 admits outer alone. Volume 7 admits both, and inner comes first because its scope
  // ends first. The calls after Stop add nothing.
  EXPECT_EQ(log, "outer inner outer ");
}

}  // namespace
}  // namespace qelcore
