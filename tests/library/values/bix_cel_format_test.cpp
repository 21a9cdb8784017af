/*
 * Checks the text that values take on a stream in two forms. A stream with no format installed
 * writes the plain form. The bix_cel form comes from to_bix_cel, or from a format installed on the
 * stream, with the values written between begin_format and end_format. The later tests drive that
 * second path by hand to check that the format's stack of open sequences survives failed writes,
 * unbalanced calls and copyfmt.
 */
#include <qelvesklumo/library/values/bix_cel_formatter.hpp>

#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <tests/library/values/host_value.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace tamrel {
namespace {

using test_support::ErrorText;

const any_regular_t foreign{host::extent()};

TEST(PlainForm, HasNoPunctuationAndSortsKeys) {
  std::ostringstream out;
  // The " " elements are there because the form puts nothing between values itself: the array {3,
  // 4} under c comes out as 34. The key é sorts before a because names compare by signed bytes,
  // and its first byte is negative.
  out << array_t{empty_t(), " ", "name"_name, " ", true, " ", 2.5, " "}
      << dictionary_t{{"b"_name, 2}, {"a"_name, 1}, {"é"_name, 0}, {"c"_name, array_t{3, 4}}};
  EXPECT_EQ(out.str(), "empty name 1 2.5 é0a1b2c34");
}

TEST(PlainForm, AHostsTypeThrowsAloneAndFailsTheStreamInAContainer) {
  std::ostringstream out;
  // A lone value reports the error directly and leaves the stream good. Inside a container the
  // same error becomes failbit, and what was written before it, here the 1, stays in the stream.
  EXPECT_EQ(ErrorText<std::logic_error>([&] { out << foreign; }), "Type not serializable.");
  EXPECT_TRUE(out.good());

  out << array_t{1, foreign, 3};
  EXPECT_EQ(out.rdstate(), std::ios_base::failbit);
  EXPECT_EQ(out.str(), "1");

  out.clear();
  out.exceptions(std::ios_base::failbit);
  // With failbit in the exception mask the caller still gets the original logic_error, not the
  // std::ios_base::failure that a stream throws by itself.
  EXPECT_EQ(ErrorText<std::logic_error>([&] {
              out << array_t{1, foreign};
            }),
            "Type not serializable.");
  EXPECT_TRUE(out.fail());
}

TEST(BixCel, WritesEachKindOfValue) {
  // Whole numbers within the signed 64-bit range are written without a fraction, so -0.0 gives 0
  // and -0x1p63 is the lowest that qualifies. 0x1p63 is one past the top and gets sixteen
  // decimals, as does -1e-20, which keeps its sign though all its digits are zero. A string that
  // needs escapes is wrapped in xml_unescape.
  const std::pair<any_regular_t, const char*> cases[] = {
      {array_t(), "[ ]"},
      {dictionary_t(), "{ }"},
      {array_t{empty_t(), true, false, "true"_name, array_t{7}},
       "[ empty, true, false, @true, [ 7 ] ]"},
      {array_t{-7, -0.0, -0x1p63}, "[ -7, 0, -9223372036854775808 ]"},
      {0x1p63, "9223372036854775808.0000000000000000"},
      {array_t{0.1, -2.25}, "[ 0.1000000000000000, -2.2500000000000000 ]"},
      {-1e-20, "-0.0000000000000000"},
      {"plain \\ größe", "\"plain \\ größe\""},
      {"a \"b\"\n", "xml_unescape(\"a &quot;b&quot;&lf;\")"},
      {array_t{foreign, 1}, "[ 'host::extent', 1 ]"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(to_bix_cel(value), text);
  }
  // Alone, a host's type has no text and throws, though as an array element it is written as its
  // quoted type name.
  EXPECT_THROW(to_bix_cel(foreign), std::logic_error);
}

TEST(BixCel, IndentsDictionariesAndSortsTheirKeys) {
  const dictionary_t inner{{"b"_name, 1}, {"a"_name, dictionary_t()}};
  // Only dictionaries break lines and indent. The array stays on the line of its key, and the
  // dictionary inside it is one level deeper than the outer one.
  EXPECT_EQ(to_bix_cel(dictionary_t{{"mode"_name, "fast"_name}, {"list"_name, array_t{inner, 2}}}),
            "{\n"
            "\tlist: [ {\n"
            "\t\ta: { },\n"
            "\t\tb: 1\n"
            "\t}, 2 ],\n"
            "\tmode: @fast\n"
            "}");
}

TEST(BixCel, IgnoresTheStreamsLocaleAndFlags) {
  struct continental_t : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  std::ostringstream out;
  // The locale owns the facet and deletes it, so the bare new needs no matching delete.
  out.imbue(std::locale(out.getloc(), new continental_t));
  out << std::hex << std::showpos << std::scientific;
  out.width(30);

  install_bix_cel_format(out);
  // Any setting that leaked through would show: the locale alone would turn 1234.5 into 1.234,5,
  // and the width would pad the first item.
  out << begin_format << array_t{1234, 1234.5} << end_format;
  EXPECT_EQ(out.str(), "[ 1234, 1234.5000000000000000 ]");
  // The format's own number settings are still on the stream after end_format.
  EXPECT_EQ(out.flags() & std::ios_base::floatfield, std::ios_base::fixed);
  EXPECT_EQ(out.precision(), 16);
}

TEST(BixCel, CanLeaveStringsUnescaped) {
  std::ostringstream out;
  install_format(out, std::make_unique<bix_cel_format>(false));
  // With false the string is only quoted, though it holds a < that entity_escape would replace.
  out << begin_format << any_regular_t("a < b") << end_format;
  EXPECT_EQ(out.str(), "\"a < b\"");
}

TEST(BixCel, RefusesNamesThatWouldNotReadBack) {
  for (const name_t name : {""_name, "two words"_name, "1st"_name, ".add"_name, "é"_name}) {
    const std::string message = "bix_cel: '" + std::string(name.view()) + "' is not an identifier.";
    EXPECT_EQ(ErrorText<std::invalid_argument>([&] { to_bix_cel(array_t{name}); }), message);
    EXPECT_EQ(ErrorText<std::invalid_argument>([&] {
                to_bix_cel(dictionary_t{{name, 1}});
              }),
              message);
  }
  // As a value this name is written @true and is accepted, but a key is written bare, so there it
  // is refused.
  EXPECT_THROW(to_bix_cel(dictionary_t{{"true"_name, 1}}), std::invalid_argument);
}

TEST(BixCel, AFailedWriteLeavesTheFormatSound) {
  std::ostringstream out;
  install_bix_cel_format(out);
  // The bad name fails while both the dictionary and the array are open, so end_format has to
  // unwind two levels on a stream that has already failed.
  out << begin_format << dictionary_t{{"a"_name, array_t{1, "b c"_name, 3}}, {"z"_name, 4}}
      << end_format;
  EXPECT_EQ(out.rdstate(), std::ios_base::failbit);
  EXPECT_EQ(get_formatter(out)->stack_depth(), 0u);

  out.clear();
  out.str("");
  // The single tab shows that no indentation is left over from the failed write.
  out << begin_format << dictionary_t{{"a"_name, 1}} << end_format;
  EXPECT_EQ(out.str(), "{\n\ta: 1\n}");
}

TEST(BixCel, RefusesUnbalancedAnnouncements) {
  std::ostringstream out;
  out.exceptions(std::ios_base::failbit);
  install_bix_cel_format(out);
  EXPECT_THROW(out << end_format, std::logic_error);
  // begin_format takes effect before end_sequence throws, so the end_format on the next line is
  // balanced and must not throw.
  EXPECT_THROW(out << begin_format << end_sequence, std::logic_error);
  out << end_format;
  EXPECT_EQ(ErrorText<std::range_error>([&] { out << any_regular_t(1); }),
            "stack_n: n(1) > size(1).");
}

TEST(BixCel, CopyingAStreamsFormattingClonesTheFormat) {
  std::ostringstream copy;
  install_bix_cel_format(copy);
  {
    std::ostringstream source;
    install_bix_cel_format(source);
    install_bix_cel_format(source);
    // The source is left in the middle of a sequence with one element written. The clone takes
    // over that state, which is why the copy's output starts with a comma, and it must not depend
    // on the source, which is gone by then.
    source << begin_format << begin_sequence << any_regular_t(1);
    copy.copyfmt(source);
    EXPECT_NE(get_formatter(copy), get_formatter(source));
  }
  copy << any_regular_t(2) << end_sequence << end_format;
  EXPECT_EQ(copy.str(), ", 2 ]");
}

}  // namespace
}  // namespace tamrel
