// Holds every widget of the widget table to what its declaration says of a parameter of another
// type: the view opens as without the parameter, or as with false, or fails or reports in the
// widget's own words.

#include <tests/adaptors/every_widget_samples.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/ViewSnapshot.h>
#include <qelvesklumo/library/values/bad_cast.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {
namespace {

using qelvesklumo::OtherType;
using qelvesklumo::ParameterInfo;
using qelvesklumo::ParameterType;

// Which parameters a kind of value is of another type for.
enum class OtherFor {
  kAnotherType,  // Those whose type does not take it; a name is a cell where the type takes one.
  kNumbers,      // Every number: a NaN, which has no integer.
  kLengths,      // A length in pixels: an infinity, which has no integer either.
};

// A value of each kind that a script can write.
struct OtherKind {
  std::string_view name;
  std::string_view expression;
  OtherFor otherFor = OtherFor::kAnotherType;
};

const OtherKind kOtherKinds[] = {
    {"a boolean", "true"},
    {"a number", "3"},
    {"a string", "'other'"},
    {"a name", "@other_kind"},
    {"an array", "[1, 'a']"},
    {"a dictionary", "{a: 1}"},
    {"a NaN", "0 / 0", OtherFor::kNumbers},
    {"an infinity", "1 / 0", OtherFor::kLengths},
};

bool IsOtherType(const ParameterInfo& parameter, const OtherKind& kind) {
  switch (kind.otherFor) {
    case OtherFor::kAnotherType:
      return !qelvesklumo::FitsParameterType(parameter.mType, Value(kind.expression));
    case OtherFor::kNumbers:
      return parameter.mType == ParameterType::kNumber || parameter.mType == ParameterType::kPixels;
    case OtherFor::kLengths: return parameter.mType == ParameterType::kPixels;
  }
  return false;
}

// The start of the message of a bad cast from the type of `value`.
std::string BadCastFrom(const tamrel::any_regular_t& value) {
  const std::string text = tamrel::bad_cast(value.type_info(), value.type_info()).what();
  return text.substr(0, text.find(" -> ") + 4);
}

// How the widget opened: its snapshot, or the first line of the error with which it failed; and
// what it reported.
struct Opening {
  std::optional<ViewSnapshot> snapshot;
  std::string error;
  std::vector<std::string> reports;
};

// How the widget opens without the parameter, or with a value of its own type. Where another
// opening differs from it, it is opened once more: what two openings of it differ in, such as a
// value that the widget makes afresh each time, is left out.
struct Baseline {
  Opening opening;
  std::string value;
  bool openedTwice = false;
  std::set<std::size_t> unstable;  // Lines of the snapshot.
};

// Where `actual` opens otherwise than `expected`; empty where they open alike.
std::string Difference(const Baseline& expected, const Opening& actual) {
  const Opening& plain = expected.opening;
  std::ostringstream out;
  if (plain.error != actual.error || plain.snapshot.has_value() != actual.snapshot.has_value()) {
    out << "\n  expected: " << (plain.snapshot ? "it opens" : plain.error)
        << "\n  actual:   " << (actual.snapshot ? "it opens" : actual.error);
  } else if (plain.snapshot) {
    ViewSnapshot stable = *actual.snapshot;
    for (const std::size_t line : expected.unstable) {
      if (line < stable.lines.size()) stable.lines[line] = plain.snapshot->lines[line];
    }
    if (stable != *plain.snapshot) out << DescribeDifference(*plain.snapshot, stable);
  }
  if (plain.reports != actual.reports) {
    out << "\n  reported: " << testing::PrintToString(actual.reports)
        << "\n  without it: " << testing::PrintToString(plain.reports);
  }
  return out.str();
}

class EveryWidgetParameter : public testing::TestWithParam<std::string> {
 protected:
  const Sample& GetSample() const { return Samples().at(GetParam()); }

  // The sample, with `parameter` given as `value`, or left out where `value` is empty.
  Opening Open(const ParameterInfo& parameter, std::string_view value) const {
    const Sample& sample = GetSample();
    const std::string key(parameter.mName.view());
    const std::string parameters = value.empty() ? "" : key + ": " + std::string(value);
    Opening opening;
    const ExpectedReports reports{ExpectedReports::RecordAll()};
    try {
      const TestView view(Model(sample), Layout(sample, parameters, key), sample.options);
      ProcessEvents();
      opening.snapshot = TakeSnapshot(view, ModelCells());
    } catch (const std::exception& error) {
      // Without the place of the error, which quotes the line that the parameter is in.
      const std::string text = error.what();
      opening.error = text.substr(0, text.find('\n'));
    }
    opening.reports = reports.Reports();
    return opening;
  }

  // Opens the sample with `parameter` as a value of `kind`, and expects what its declaration says.
  // `baseline` keeps the opening without the parameter, or with false, once it is needed.
  void ExpectAsDeclared(const ParameterInfo& parameter, const OtherKind& kind,
                        std::optional<Baseline>& baseline) const {
    const std::string where =
        '`' + std::string(parameter.mName.view()) + "` as " + std::string(kind.name);
    Opening opened = Open(parameter, kind.expression);
    // A NaN or an infinity is a number, of the type taken: where it has no integer, it counts as
    // absent whatever the parameter does with another type.
    const OtherType rule =
        kind.otherFor == OtherFor::kAnotherType ? parameter.mOtherType : OtherType::kAbsent;
    switch (rule) {
      case OtherType::kAbsent:
        EXPECT_EQ(DifferenceFrom(baseline, parameter, "", opened), "")
            << where << " does not open as without it.";
        break;
      case OtherType::kFalse:
        EXPECT_EQ(DifferenceFrom(baseline, parameter, "false", opened), "")
            << where << " does not open as false.";
        break;
      case OtherType::kBadCast: {
        const std::string message = BadCastFrom(Value(kind.expression));
        EXPECT_TRUE(opened.error.starts_with(message))
            << where << " does not fail with \"" << message
            << "...\" but with: " << (opened.snapshot ? "(it opens)" : opened.error);
        break;
      }
      case OtherType::kRefused:
        EXPECT_TRUE(opened.error.starts_with(parameter.mRefusal))
            << where << " does not fail with \"" << parameter.mRefusal
            << "\" but with: " << (opened.snapshot ? "(it opens)" : opened.error);
        break;
      case OtherType::kAsserted: {
        const auto asserted = std::ranges::find_if(opened.reports, [&](const std::string& report) {
          return report.find(parameter.mCondition) != std::string::npos &&
                 report.find(parameter.mRefusal) != std::string::npos;
        });
        EXPECT_NE(asserted, opened.reports.end())
            << where << " does not report \"" << parameter.mCondition << "\" with \""
            << parameter.mRefusal << '"';
        if (asserted != opened.reports.end()) opened.reports.erase(asserted);
        EXPECT_EQ(DifferenceFrom(baseline, parameter, "", opened), "")
            << where << " does not open as without it.";
        break;
      }
    }
  }

  // Where `actual` opens otherwise than the baseline of `parameter` as `value`, which is made and
  // kept in `baseline` once it is needed.
  std::string DifferenceFrom(std::optional<Baseline>& baseline, const ParameterInfo& parameter,
                             std::string_view value, const Opening& actual) const {
    if (!baseline) baseline = Baseline{Open(parameter, value), std::string(value)};
    std::string difference = Difference(*baseline, actual);
    if (difference.empty() || baseline->openedTwice) return difference;
    baseline->openedTwice = true;
    const Opening again = Open(parameter, baseline->value);
    if (baseline->opening.snapshot && again.snapshot) {
      const auto& lines = baseline->opening.snapshot->lines;
      for (std::size_t line = 0; line < lines.size() && line < again.snapshot->lines.size();
           ++line) {
        if (lines[line] != again.snapshot->lines[line]) baseline->unstable.insert(line);
      }
    }
    return Difference(*baseline, actual);
  }
};

TEST_P(EveryWidgetParameter, OpensAValueOfAnotherTypeAsItsDeclarationSays) {
  for (const ParameterInfo& parameter : FindDeclaration(GetParam()).mParameters) {
    std::optional<Baseline> baseline;
    for (const OtherKind& kind : kOtherKinds) {
      if (IsOtherType(parameter, kind)) ExpectAsDeclared(parameter, kind, baseline);
    }
  }
}

// The same for the parameters that every widget shares, each with one kind of value, a
// different one from parameter to parameter, so that the whole table still opens in seconds.
TEST_P(EveryWidgetParameter, OpensACommonValueOfAnotherTypeAsItsDeclarationSays) {
  const qelvesklumo::WidgetDeclaration& declaration = FindDeclaration(GetParam());
  const qelvesklumo::ParameterList own = declaration.mParameters;
  const Sample& sample = GetSample();
  std::optional<Baseline> plain;
  std::size_t turn = 0;
  for (const ParameterInfo& parameter : qelvesklumo::GetCommonParameters()) {
    if (std::ranges::any_of(own, [&](const auto& mine) { return mine.mName == parameter.mName; })) {
      continue;
    }
    std::vector<const OtherKind*> kinds;
    for (const OtherKind& kind : kOtherKinds) {
      if (IsOtherType(parameter, kind)) kinds.push_back(&kind);
    }
    if (kinds.empty()) continue;
    const OtherKind& kind = *kinds[turn++ % kinds.size()];
    const bool sampleGivesIt = Layout(sample, "", parameter.mName.view()) != Layout(sample, "");
    std::optional<Baseline> withoutTheSamples;
    // A widget that reads none of the common parameters opens with any of them as without it.
    ParameterInfo read = parameter;
    if (!declaration.mReadsCommonParameters) read.mOtherType = OtherType::kAbsent;
    ExpectAsDeclared(read, kind, sampleGivesIt ? withoutTheSamples : plain);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, EveryWidgetParameter, testing::ValuesIn(WidgetNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace test_support
