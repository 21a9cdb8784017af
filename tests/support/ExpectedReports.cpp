/*
 * Turns failed assertions and errors given to the error manager into calls of Report, which offers
 * the text to the innermost scope first and then outward until one takes it. A text that no scope
 * takes fails the running test. One mutex guards the chain of scopes while they open, close and
 * take reports.
 */
#include <tests/support/ExpectedReports.h>

#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace test_support {
namespace {

std::mutex gMutex;
ExpectedReports* gInnermost = nullptr;

bool Contains(std::string_view report, std::string_view text) {
  return report.find(text) != report.npos;
}

void ReportAssertion(const qelcore::debug::FailedAssertion& failure) {
  std::string text = "assertion failed: " + std::string(failure.condition);
  if (!failure.message.empty()) text.append(": ").append(failure.message);
  Report(text, failure.location);
}

class FailingErrorManager : public qelcore::config::ErrorManager {
  void ReportError(std::string_view message) override { Report(message); }
};

// Installs the sinks anew for each test, in case the one before left its own behind.
class SinkInstaller : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    qelcore::debug::SetAssertSink(ReportAssertion);
    qelcore::config::SetErrorManager(std::make_shared<FailingErrorManager>());
  }
};

[[maybe_unused]] const bool kInstalled = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new SinkInstaller);
  return true;
}();

}  // namespace

ExpectedReports::ExpectedReports(std::initializer_list<std::string_view> texts)
    : mTexts(texts.begin(), texts.end()) {
  const std::lock_guard lock(gMutex);
  mOuter = std::exchange(gInnermost, this);
}

ExpectedReports::ExpectedReports(RecordAll) : ExpectedReports({}) { mRecordsAll = true; }

ExpectedReports::~ExpectedReports() {
  const std::lock_guard lock(gMutex);
  // Puts the outer scope back without checking which one is innermost, so scopes must end in the
  // reverse order of their construction.
  gInnermost = mOuter;
  for (const std::string& text : mTexts) {
    if (std::ranges::none_of(mReports,
                             [&](const auto& report) { return Contains(report, text); })) {
      ADD_FAILURE() << "An expected report did not come: " << text;
    }
  }
}

bool ExpectedReports::Take(std::string_view report) {
  if (!mRecordsAll &&
      std::ranges::none_of(mTexts, [&](const auto& text) { return Contains(report, text); })) {
    return mOuter && mOuter->Take(report);
  }
  // One report can fulfil several texts: "mSlider: bad value" serves both "mSlider" and "bad
  // value", yet is stored once.
  mReports.emplace_back(report);
  return true;
}

void Report(std::string_view text, std::source_location location) {
  // Stays locked while the scopes are asked, so Take must not lock it again: std::mutex is not
  // recursive.
  const std::lock_guard lock(gMutex);
  if (gInnermost && gInnermost->Take(text)) return;
  ADD_FAILURE_AT(location.file_name(), static_cast<int>(location.line()))
      << "Unexpected report: " << text;
}

}  // namespace test_support
