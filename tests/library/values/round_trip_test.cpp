/*
 * Checks that values written as text come back equal once the expression parser and the virtual
 * machine have read them. A seeded generator makes the random values, and their texts under the
 * classic locale are the yardstick for texts written under other global locales and on a stream
 * with flags of its own. The remaining tests take fixed values: extreme numbers, names spelled
 * like keywords, a host's type and a nesting at the reader's limit.
 */
#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/bix_cel_formatter.hpp>
#include <tests/library/values/host_value.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

any_regular_t write_and_read(const any_regular_t& value) {
  std::istringstream text(to_bix_cel(value));
  array_t tokens;
  expression_parser(text, line_position_t()).require_expression(tokens);
  return virtual_machine_t().value_of(tokens);
}

// Recurses through array and dictionary with depth one less each time, and ends at depth 0, where
// only the first five cases, the plain values, can be drawn.
class value_generator_t {
 public:
  any_regular_t operator()(int depth) {
    switch (below(depth == 0 ? 5 : 8)) {
      case 0: return empty_t();
      case 1: return below(2) == 0;
      // A whole number from -1000000 to 1000000 times a power of two from -16 to 183: 3 and -1
      // give 1.5.
      case 2: return std::ldexp(below(2'000'001) - 1'000'000, below(200) - 16);
      case 3: return name();
      case 4: return bytes();
      case 5: return dictionary(depth - 1);
      default: return array(depth - 1);
    }
  }

 private:
  int below(unsigned limit) { return static_cast<int>(random_m() % limit); }

  name_t name() { return name_t("_aZ"[below(3)] + std::to_string(below(20))); }

  string_t bytes() {
    string_t text;
    for (int count = below(8); count != 0; --count) {
      text.push_back(static_cast<char>(below(256)));
    }
    return text;
  }

  array_t array(int depth) {
    array_t elements;
    for (int count = below(5); count != 0; --count) {
      elements.push_back((*this)(depth));
    }
    return elements;
  }

  dictionary_t dictionary(int depth) {
    dictionary_t entries;
    for (const any_regular_t& value : array(depth)) {
      // With only 60 possible names, a name can come twice; the later value then replaces the
      // earlier one, leaving fewer entries than the array had.
      entries[name()] = value;
    }
    return entries;
  }

  // A fixed seed repeats the same draws in each run.
  std::mt19937 random_m{1};
};

// Grouping, a decimal comma and a sign on positive numbers, whether or not the system has them.
struct continental_t : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
  std::string do_truename() const override { return "wahr"; }
};

std::vector<std::locale> locales() {
  // The locale owns the facet and deletes it.
  std::vector<std::locale> all{std::locale::classic(),
                               std::locale(std::locale::classic(), new continental_t)};
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_CH.UTF-8", "fr_FR.UTF-8"}) {
    try {
      all.emplace_back(name);  // As the global locale, this changes the C library's too.
    } catch (const std::runtime_error&) {
      // Not installed here.
    }
  }
  return all;
}

// Writes as a host's stream might be set up, with every flag that changes how numbers look.
std::string write_on_a_host_stream(const any_regular_t& value, const std::locale& locale) {
  std::ostringstream out;
  out.imbue(locale);
  out << std::hex << std::showbase << std::showpos << std::uppercase << std::scientific
      << std::boolalpha << std::setw(12) << std::setfill('*');
  install_bix_cel_format(out);
  out << begin_format << value << end_format;
  return std::move(out).str();
}

TEST(RoundTrip, RandomValuesSurviveUnderAnyLocale) {
  const std::locale original = std::locale::global(std::locale::classic());
  value_generator_t generate;
  std::vector<std::pair<any_regular_t, std::string>> written;
  for (int i = 0; i != 400; ++i) {
    const any_regular_t value = generate(4);
    // Written while the classic locale is global, so that later texts are compared with a fixed
    // one and not with each other.
    written.emplace_back(value, to_bix_cel(value));
  }

  for (const std::locale& locale : locales()) {
    SCOPED_TRACE(locale.name());
    std::locale::global(locale);
    for (const auto& [value, text] : written) {
      ASSERT_EQ(to_bix_cel(value), text);
      ASSERT_EQ(write_on_a_host_stream(value, locale), text);
      ASSERT_TRUE(write_and_read(value) == value) << text;
    }
  }
  std::locale::global(original);
}

TEST(RoundTrip, ExtremeNumbersAndKeywordNamesSurvive) {
  using limits = std::numeric_limits<double>;
  // 2 to the 63rd is the first whole number past a signed 64-bit integer, and its negative is the
  // lowest one inside.
  const array_t values{limits::max(), limits::lowest(), limits::infinity(), -limits::infinity(),
                       0x1p63,        -0x1p63,          "true"_name,        "empty"_name};
  EXPECT_TRUE(write_and_read(values) == values);
  // NaN is unequal to itself, so it needs isnan in place of ==.
  EXPECT_TRUE(std::isnan(write_and_read(limits::quiet_NaN()).cast<double>()));
}

TEST(RoundTrip, AHostsTypeComesBackAsItsName) {
  EXPECT_TRUE(write_and_read(array_t{any_regular_t(host::extent())}) == array_t{"host::extent"});
}

TEST(RoundTrip, WhatIsTooDeepToReadIsNotWritten) {
  any_regular_t value = array_t{-1, "&"};
  // The innermost array is one level and the loop adds max_nesting - 2 more, so a limit of 10
  // would give 9 containers; the array added in the last check makes 10 and is refused.
  for (int depth = 1; depth != expression_parser::max_nesting - 1; ++depth) {
    value = depth % 2 ? any_regular_t(dictionary_t{{"a"_name, value}}) : array_t{0, value};
  }
  EXPECT_TRUE(write_and_read(value) == value);
  EXPECT_THROW(to_bix_cel(array_t{0, value}), std::invalid_argument);
}

}  // namespace
}  // namespace tamrel
