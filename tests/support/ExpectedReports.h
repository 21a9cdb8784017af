#pragma once

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// In every test program, a failed QEL_ASSERT or an error given to the error manager fails the
// running test, unless an ExpectedReports is waiting for it:
//
//   ExpectedReports expected{"mSlider", "Invalid type conversion."};
//
// Each text stands for any number of reports that contain it, and fails the test if none has come
// when the scope ends. The report of an assertion holds its condition and its message. Scopes nest.
class ExpectedReports {
 public:
  ExpectedReports(std::initializer_list<std::string_view> texts);
  // Takes every report that comes while it lasts, and fails nothing: for a test that compares the
  // reports of two runs.
  struct RecordAll {};
  explicit ExpectedReports(RecordAll);
  ~ExpectedReports();

  ExpectedReports(const ExpectedReports&) = delete;
  ExpectedReports& operator=(const ExpectedReports&) = delete;

  // The reports that this scope has taken so far.
  const std::vector<std::string>& Reports() const { return mReports; }
  int Count() const { return static_cast<int>(mReports.size()); }

 private:
  friend void Report(std::string_view text, std::source_location location);

  bool Take(std::string_view report);

  std::vector<std::string> mTexts;
  bool mRecordsAll = false;
  std::vector<std::string> mReports;
  ExpectedReports* mOuter;
};

// Treats `text` as a report: the way in for other sources, such as Qt's warnings.
void Report(std::string_view text, std::source_location location = std::source_location::current());

}  // namespace test_support
