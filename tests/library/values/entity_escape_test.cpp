/*
 * Checks that escaping turns markup and control characters into entities and leaves UTF-8 text
 * alone, and that unescaping restores every single byte value. The reader accepts far more than
 * the writer produces, and its odd results are fixed here too.
 */
#include <qelvesklumo/library/values/entity_escape.hpp>

#include <tests/support/ErrorText.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tamrel {
namespace {

TEST(EntityEscape, UsesNamesWhereThereAreAnyAndLeavesUtf8Alone) {
  EXPECT_EQ(entity_escape("<a b='1'>\"&\t\r\n"),
            "&lt;a b=&apos;1&apos;&gt;&quot;&amp;&tab;&cr;&lf;");
  EXPECT_EQ(entity_escape("\x01\x1B\x7F"), "&#x01;&#x1B;&#x7F;");
  EXPECT_EQ(entity_escape("größe €"), "größe €");
}

TEST(EntityEscape, EveryByteComesBack) {
  for (int byte = 0; byte != 256; ++byte) {
    // The semicolon after the byte matters for the ampersand: left unescaped, it would form "&;",
    // which entity_unescape refuses.
    const string_t text = std::string{'a', static_cast<char>(byte), ';'};
    const string_t escaped = entity_escape(text);
    EXPECT_EQ(entity_unescape(escaped), text) << byte;
    EXPECT_EQ(needs_entity_escape(text), escaped != text) << byte;
  }
}

TEST(EntityUnescape, ReadsNamesAndNumbersLeniently) {
  // Digits are read up to the first character that is not one, and the number wraps at 32 bits:
  // 4294967361 is 2^32 + 65, which gives A. Zero, a missing number and values above 0x1FFFFF
  // produce nothing. An ampersand with no semicolon after it drops the rest of the text.
  const std::pair<const char*, const char*> cases[] = {
      {"&Aacute;&aacute;&diams;", "Áá♦"},
      {"&#233;&#xE9;&#xe9;", "ééé"},
      {"&#65x;&#x41g;&#65a;", "AAA"},
      {"&#4294967361;&#x100000041;", "AA"},
      {"&#x7F;&#x80;&#x7FF;&#x800;", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80"},
      {"&#xD800;&#x10000;&#x1FFFFF;", "\xED\xA0\x80\xF0\x90\x80\x80\xF7\xBF\xBF\xBF"},
      {"[&#0;&#x0;&#x000;&#X41;&#x;&#x200000;]", "[]"},
      {"&amp;lt;", "&lt;"},
      {"a; b&", "a; b"},
      {"a & b", "a "},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(entity_unescape(text).view(), expected) << text;
  }
}

TEST(EntityUnescape, RefusesUnknownNames) {
  // Names are case-sensitive, and everything between an ampersand and the next semicolon counts as
  // the name, even in ordinary prose.
  for (const char* text : {"&AMP;", "&;", "&#;", "this & that;", "&zzz;"}) {
    EXPECT_EQ(test_support::ErrorText<std::range_error>([&] { entity_unescape(text); }),
              "entity name not found")
        << text;
  }
}

}  // namespace
}  // namespace tamrel
