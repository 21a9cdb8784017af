/*
 * Compares text conversions, GUIDs, edits and number formatting with known results, including
 * ill-formed and extreme input. Strings that contain a zero are built with an explicit length,
 * since construction from a bare literal would stop there. The functions are called directly and
 * the tests share no state.
 */
#include <qelcore/string/Numbers.h>
#include <qelcore/string/Strings.h>
#include <qelcore/utility/Guid.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qelcore::string {
namespace {

TEST(Strings, ConvertAllOfUnicodeAndReplaceWhatIsIllFormed) {
  // Seven bytes are two for the é, one for the zero and four for the emoji. In UTF-16 these take
  // one, one and two units, which makes four.
  const UTF8String narrow("é\0😀", 7);
  const UTF16String wide(u"é\0😀", 4);
  EXPECT_EQ(UTF8to16(narrow), wide);
  EXPECT_EQ(UTF16to8(wide), narrow);
  EXPECT_EQ(UTF8to16({}), u"");
  EXPECT_EQ(UTF16to8({}), "");

  // One bad byte becomes one replacement character and its neighbours survive. A lone surrogate is
  // treated likewise.
  EXPECT_EQ(UTF8to16("a\xFFz"), u"a\uFFFDz");
  EXPECT_EQ(UTF16to8(UTF16String(1, 0xD800)), "\uFFFD");
  EXPECT_EQ(AsciiToUTF16("\xE9"), u"é");

  const UTF8String ascii("a\0\x7F", 3);
  EXPECT_EQ(UTF16to8(UTF8to16(ascii)), ascii);
  EXPECT_EQ(UTF8to16(ascii), UTF16String(u"a\0\x7F", 3));
}

// Texts are checked for ASCII several bytes at a time: a letter beyond it is found wherever it is.
TEST(Strings, FindALetterBeyondAsciiAnywhereInALongerText) {
  // Seventeen letters are one more than sixteen, so blocks of 2, 4, 8 or 16 bytes leave a
  // remainder. The loop includes the position after the last letter.
  const UTF8String plain = "Seventeen letters";
  for (std::size_t at = 0; at <= plain.size(); ++at) {
    UTF8String text = plain;
    text.insert(at, "é");
    UTF16String wide = UTF8to16(plain);
    wide.insert(at, u"é");
    EXPECT_EQ(UTF8to16(text), wide) << at;
  }
}

TEST(Guid, IsThirtySixLowerCaseHexadecimalCharactersInFiveGroups) {
  const UTF16String first = utility::Guid::CreateUnique().AsString();
  ASSERT_EQ(first.size(), 36U);
  for (std::size_t index = 0; index != first.size(); ++index) {
    // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23.
    const bool dash = index == 8 || index == 13 || index == 18 || index == 23;
    const char16_t unit = first[index];
    const bool digit = (unit >= u'0' && unit <= u'9') || (unit >= u'a' && unit <= u'f');
    EXPECT_TRUE(dash ? unit == u'-' : digit) << index;
  }
  EXPECT_NE(utility::Guid::CreateUnique().AsString(), first);
}

TEST(Strings, EditText) {
  EXPECT_EQ(TrimBlanks(u"\u00A0 a b\t"), u"a b");
  EXPECT_EQ(TrimBlanks(u"  "), u"");
  // The ß becomes two letters, so the result is one unit longer than its source.
  EXPECT_EQ(ToUpperCase(u"größe i"), u"GRÖSSE I");
}

TEST(Numbers, AreWrittenWithFixedDecimals) {
  EXPECT_EQ(NumberToString(1234.567, 2), u"1234.57");
  // A negative value that rounds to zero loses its sign.
  EXPECT_EQ(NumberToString(-0.004, 2), u"0.00");
  EXPECT_EQ(NumberToString(-7, -1), u"-7");
  EXPECT_EQ(NumberToString(NAN, 2), u"");
  // The length is a sign, 309 digits, the point and 31 decimals: a request for 1000 is cut down to
  // 31.
  EXPECT_EQ(NumberToString(std::numeric_limits<double>::lowest(), 1000).size(), 1u + 309 + 1 + 31);
}

TEST(Numbers, AreReadFromTheStartOfAText) {
  EXPECT_EQ(StringToNumber(u" +12.5 px"), 12.5);
  EXPECT_EQ(StringToNumber(u"-.5em"), -0.5);
  // The fallback is returned when no number begins the text, for the words nan and inf, and for a
  // value too large for a double.
  for (const char16_t* text : {u"", u"  ", u"px", u"nan", u"inf", u"1e999"}) {
    EXPECT_EQ(StringToNumber(text, -1), -1) << UTF16to8(text);
  }
}

}  // namespace
}  // namespace qelcore::string
