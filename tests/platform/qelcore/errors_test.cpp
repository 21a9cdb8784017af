/*
 * Follows errors from the place they arise to the text that comes out. Failed assertions and
 * reports are observed as googletest failures, as captured standard output or through
 * ExpectedReports, while ErrorText yields the message of an exception that a callable throws. The
 * switch for writing to standard output and the localizer are shared by the whole process, so
 * tests that change them set them back before they end.
 */
#include <qelcore/config/ErrorManager.h>
#include <qelcore/config/Exception.h>
#include <qelcore/config/Localizer.h>
#include <qelcore/debug/Assert.h>
#include <qelcore/utility/StrictCast.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace qelcore::config {
namespace {

using test_support::ErrorText;
using test_support::ExpectedReports;

TEST(Reports, UnexpectedAndMissingOnesFailTheTest) {
  EXPECT_NONFATAL_FAILURE(QEL_ASSERT_MESSAGE(1 > 2, "order"), "1 > 2: order");
  EXPECT_NONFATAL_FAILURE(ReportError("lost"), "Unexpected report: lost");
  // The temporary dies at the end of its statement without having met its report, and that is when
  // the failure is recorded.
  EXPECT_NONFATAL_FAILURE(ExpectedReports{"never"}, "did not come: never");

  // Expectations nest and match on part of the text: "the outer one" passes over the inner
  // expectation to the outer, while "another" fits neither and fails.
  const ExpectedReports outer{"outer"};
  const ExpectedReports inner{"inner"};
  ReportError("the inner one");
  ReportError("the outer one");
  EXPECT_NONFATAL_FAILURE(ReportError("another"), "another");
}

TEST(Assert, TheDefaultSinkWritesUnlessToldNotTo) {
  debug::SetAssertSink(nullptr);
  testing::internal::CaptureStdout();
  QEL_ASSERT_MESSAGE(1 > 2, "heard");
  debug::SetAssertWriteToStdOut(false);
  QEL_ASSERT_MESSAGE(1 > 2, "silent");
  debug::SetAssertWriteToStdOut(true);

  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_NE(output.find("errors_test.cpp"), output.npos);
  // Checking the end of the output also proves that "silent" was not written after "heard".
  EXPECT_TRUE(output.ends_with(": heard\n")) << output;
}

TEST(ErrorManager, TopLevelFunctionsReportWhatTheyThrow) {
  const ExpectedReports expected{"broken", "unknown"};
  EXPECT_TRUE(ExecuteTopLevelFunction([] {}));
  EXPECT_FALSE(ExecuteTopLevelFunction([] { throw std::logic_error("broken"); }));
  // An int has no what(), so its report is expected to say "unknown" instead.
  EXPECT_FALSE(ExecuteTopLevelFunction([] { throw 1; }));
  EXPECT_EQ(expected.Count(), 2);
}

TEST(ErrorManager, ErrorsAreLocalizedAndTheirPlaceholdersFilledOnce) {
  // The key up to the first equals sign is dropped. Then ^1 becomes size and ^2 becomes -3, the
  // empty third argument leaves ^3 standing, ^4 becomes 0.5, and the second ^1 stays because each
  // placeholder is filled once.
  EXPECT_EQ(ErrorText<qel_exception>([] {
              ThrowError("$$$/area/Key=^1 = ^2, ^3 ^4 ^1", {"size", std::int64_t{-3}, {}, 0.5});
            }),
            "size = -3, ^3 0.5 ^1");
  // Inserted text is not searched again, otherwise the ^2 inside "Ctrl+^2" would become Undo.
  EXPECT_EQ(ErrorText<qel_exception>([] {
              ThrowError("^1 runs ^2.", {"Ctrl+^2", "Undo"});
            }),
            "Ctrl+^2 runs Undo.");

  std::logic_error error("");
  // The static type is the base class, so the cast has to go by the object's real type.
  std::exception* const object = &error;
  EXPECT_EQ(&utility::StrictCast<std::logic_error>(object), &error);
  EXPECT_EQ(ErrorText<qel_exception>([&] { utility::StrictCast<std::runtime_error>(object); }),
            "Invalid type conversion.");
}

TEST(Localizer, AnswersKeysInEnglishUntilTheHostBringsItsOwn) {
  // The default localizer answers with an empty text, on which Localize falls back to the text
  // after the key. Without the $$$ prefix an equals sign is ordinary text.
  EXPECT_EQ(Localizer::Get()->GetLocalizedString("a=b"), u"");
  EXPECT_EQ(Localize("a=größe"), u"a=größe");
  EXPECT_EQ(Localize("$$$/area/Key=a=b"), u"a=b");
  EXPECT_EQ(Localize("$$$/area/Key"), u"$$$/area/Key");

  struct German : Localizer {
    UTF16String GetLocalizedString(std::string_view) const override { return u"Größe"; }
  };
  Localizer::Set(std::make_shared<German>());
  EXPECT_EQ(Localize("$$$/area/Key=Size"), u"Größe");
  Localizer::Set(nullptr);
  EXPECT_EQ(Localize("$$$/area/Key=Size"), u"Size");
}

}  // namespace
}  // namespace qelcore::config
