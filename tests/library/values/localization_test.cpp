/*
 * Checks the process-wide localization routine, which can be replaced even while it runs, and the
 * number formatter, which applies an ICU pattern under the default locale. Both rest on global
 * state, so each test puts back or replaces what it changed.
 */
#include <qelvesklumo/library/values/localization.hpp>

#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/values/number_formatter.hpp>

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <stdexcept>

namespace tamrel {
namespace {

TEST(Localization, ARoutineMayReplaceItself) {
  // This holds only if nothing in the process has registered a routine before.
  EXPECT_FALSE(localization_ready());
  EXPECT_EQ(test_support::ErrorText<std::runtime_error>([] { localization_invoke("text"); }),
            "Attempting to call an unregistered localization routine.");

  localization_register([suffix = std::string(" from the first routine")](const std::string& text) {
    localization_register([](const std::string& later) { return later + " again"; });
    // suffix belongs to the routine that was just replaced, so the running routine must be kept
    // alive until its call returns.
    return text + suffix;
  });
  EXPECT_TRUE(localization_ready());
  EXPECT_EQ(localization_invoke("text"), "text from the first routine");
  EXPECT_EQ(localization_invoke("text"), "text again");
  localization_register(nullptr);
}

// Runs each test under the US locale, so that the expected separators don't depend on the machine,
// and restores the previous default afterwards.
class NumberFormatter : public testing::Test {
 protected:
  NumberFormatter() { set_locale(icu::Locale::getUS()); }
  ~NumberFormatter() override { set_locale(original_m); }

  static void set_locale(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(locale, status);
  }

 private:
  // Initialized before the constructor body runs, so it holds the locale from before the switch to
  // US.
  icu::Locale original_m = icu::Locale::getDefault();
};

TEST_F(NumberFormatter, FollowsItsPattern) {
  // -12.04 rounds to -12.0 under "0.#°", and the optional digit then disappears with its point.
  const struct {
    const char* pattern;
    double number;
    const char* text;
  } cases[] = {
      {"", 1234.5, "1234.5"}, {"#,##0.00", 1234.5, "1,234.50"}, {"0.#°", -12.04, "-12°"},
      {"0%", 0.25, "25%"},    {"0.0;(0.0)", -3, "(3.0)"},       {"0.00E0", 12345, "1.23E4"},
  };
  for (const auto& [pattern, number, text] : cases) {
    number_formatter_t formatter;
    formatter.set_format(pattern);
    EXPECT_EQ(formatter_format_number(formatter, number), text) << pattern;
  }
  EXPECT_EQ(formatter_format_number({}, "abc"_name), "formatter_format_number error");
}

TEST_F(NumberFormatter, KeepsItsPatternPastAMalformedOneAndAChangeOfLocale) {
  number_formatter_t formatter;
  formatter.set_format("#,##0.0");
  // The malformed pattern is ignored and the previous one stays in force.
  formatter.set_format("0.0.0#0");
  const number_formatter_t copy = formatter;

  set_locale(icu::Locale::getGermany());
  // The formatter takes up the new default locale only through this call. The copy was made
  // earlier and keeps the US separators.
  formatter.update_locale();
  EXPECT_EQ(formatter.format(1234.5), "1.234,5");
  EXPECT_EQ(copy.format(1234.5), "1,234.5");
}

}  // namespace
}  // namespace tamrel
