/*
 * Wraps an ICU DecimalFormat behind a shared pointer to const. Changing the locale or the pattern
 * builds a new formatter and replaces the pointer rather than altering the shared object, so
 * copies made earlier keep what they had.
 */
#include <qelvesklumo/library/values/number_formatter.hpp>

#include <unicode/decimfmt.h>

#include <utility>

namespace tamrel {

struct number_formatter_t::implementation_t : icu::DecimalFormat {
  using DecimalFormat::DecimalFormat;

  // Null if the pattern is refused.
  static std::shared_ptr<const implementation_t> make(const std::string& pattern,
                                                      const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    // ICU reports failure through `status` instead of throwing, and a failure while loading the
    // symbols carries through to the constructor, so one check at the end covers both steps.
    auto formatter =
        std::make_shared<implementation_t>(icu::UnicodeString::fromUTF8(pattern), symbols, status);
    return U_SUCCESS(status) ? formatter : nullptr;
  }
};

number_formatter_t::number_formatter_t() { update_locale(); }

void number_formatter_t::update_locale() {
  formatter_m = implementation_t::make(pattern_m, icu::Locale::getDefault());
}

void number_formatter_t::set_format(const std::string& pattern) {
  // Without a formatter there is no locale to build from, so the call changes nothing.
  if (!formatter_m || pattern == pattern_m) return;
  // Stays with the locale of the last update_locale(), even if the default has changed since.
  const icu::Locale locale = formatter_m->getDecimalFormatSymbols()->getLocale();
  if (auto formatter = implementation_t::make(pattern, locale)) {
    pattern_m = pattern;
    formatter_m = std::move(formatter);
  }
}

std::string number_formatter_t::format(double number) const {
  icu::UnicodeString text;
  if (formatter_m) formatter_m->format(number, text);
  std::string result;
  text.toUTF8String(result);
  return result;
}

std::string formatter_format_number(const number_formatter_t& formatter,
                                    const any_regular_t& value) {
  const double* number = value.get_if<double>();
  return number ? formatter.format(*number) : "formatter_format_number error";
}

}  // namespace tamrel
