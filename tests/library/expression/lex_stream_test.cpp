/*
 * Runs text through the lexer, flattens what comes out into one string, and compares that string
 * with the expected one. The two table tests share scan, which hands back either the tokens or the
 * formatted error. The others drive the lexer by hand to check stepping back, or build nested
 * stream errors and check how they print.
 */
#include <qelvesklumo/library/expression/lex_stream.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace tamrel {
namespace {

// Each token as `kind` or `kind=value`, or else the formatted error.
std::string scan(const std::string& text) {
  std::istringstream stream(text);
  lex_stream_t lexer(stream, {"test"_name, make_line_reader(text)});
  std::ostringstream out;
  try {
    // The end token stops the loop and is never printed, so blank text gives an empty string.
    for (const lex_token_t* token; (token = &lexer.get())->kind_m != eof_k;) {
      out << (out.tellp() > 0 ? " " : "") << token->kind_m;
      if (auto* number = token->value_m.get_if<double>()) out << '=' << *number;
      if (auto* name = token->value_m.get_if<name_t>()) out << '=' << *name;
      if (auto* string = token->value_m.get_if<string_t>()) out << '=' << *string;
    }
  } catch (const stream_error_t& error) {
    // An error replaces the tokens gathered so far: "a '" gives just the message, without
    // identifier=a.
    return format_stream_error(error);
  }
  return out.str();
}

TEST(LexStream, SplitsTextIntoTokens) {
  // Hexadecimal digits wrap at 64 bits, so 2^64 + 2 reads as 2. A decimal that is too large
  // becomes the largest double instead, and one that is too small becomes 0. A prefix without
  // digits, as in 0xg, is the number 0, and what follows starts an identifier.
  const std::pair<std::string, const char*> cases[] = {
      {" \t\v\f\r\n", ""},
      {"0x1F 0X1f 0xg 0x", "number=31 number=31 number=0 identifier=xg number=0 identifier=x"},
      {"0x10000000000000002", "number=2"},
      {"12px 1.2.3 1. 1e5", "number=12 identifier=px number=1.2 number=1 number=1 identifier=e5"},
      {"-5 .5", ".subtract number=5 dot number=5"},
      {"1" + std::string(400, '0'), "number=1.79769e+308"},
      {"0." + std::string(400, '0') + "1", "number=0"},
      {"true false empty _a1", "keyword=true keyword=false keyword=empty identifier=_a1"},
      {"<== <= << < >>= >=",
       ".is .less_equal .bitwise_lshift .less .bitwise_rshift assign "
       ".greater_equal"},
      {"-> === !!= &&& |||", ".to .equal assign .not .not_equal .and .bitwise_and .or .bitwise_or"},
      {"'a\"\\' \n \"b'\"", "string=a\"\\b'"},
      {"'a' /**/ '\xC3\xFF'", "string=a lead_comment= string=\xC3\xFF"},
      {"/*a\r\nb\rc**/ / //d\r\n//e",
       "lead_comment=a\nb\nc* .divide trail_comment=d trail_comment=e"},
  };
  for (const auto& [text, tokens] : cases) {
    EXPECT_EQ(scan(text), tokens);
  }
}

TEST(LexStream, ErrorsShowTheLineAndColumn) {
  const std::pair<const char*, const char*> cases[] = {
      {"#", "Syntax Error\nFile: test\nLine 00001: #\nchar 00001: #^^^\n"},
      {"\n\xFF", "Syntax Error\nFile: test\nLine 00002: \xFF\nchar 00000: ^^^\n"},
      {"\r\n/*\n*/\n\t x = #;\ny",
       "Syntax Error\nFile: test\nLine 00004: x = #;\nchar 00004: x = ^^^\n"},
      {"\na '", "Unexpected EOF in string.\nFile: test\nLine 00002: a '\nchar 00002: a ^^^\n"},
      {"a /*\nb*", "Unexpected EOF in comment.\nFile: test\nLine 00002: b*\nchar 00000: ^^^\n"},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_EQ(scan(text), error);
  }
}

TEST(LexStream, StepsBackTwoTokensAndKeepsTheirKinds) {
  std::istringstream stream("a 'x\ny' a");
  lex_stream_t lexer(stream, {});
  lexer.get();
  lexer.get();
  lexer.putback();
  lexer.putback();
  // Installed after both tokens were read and put back, so the first 'a' stays an identifier when
  // it is read again. The last 'a' is read for the first time below and becomes a keyword.
  lexer.set_keyword_lookup([](name_t word) { return word == "a"_name; });

  EXPECT_EQ(lexer.get().kind_m, identifier_k);
  EXPECT_EQ(lexer.get().kind_m, string_k);
  EXPECT_EQ(lexer.next_position().offset_m, 9);
  // The line break inside the string counts towards the line number.
  EXPECT_EQ(lexer.next_position().line_number_m, 1);
  EXPECT_EQ(lexer.get().kind_m, keyword_k);
  EXPECT_EQ(lexer.get().kind_m, eof_k);
  EXPECT_EQ(lexer.get().kind_m, eof_k);
}

TEST(StreamError, CollectsPositionsInnermostFirst) {
  // The two ways to give a line number differ: 123455 prints as 123456 here, while the 7 below
  // prints as 7. A position with an empty name prints no File line.
  const stream_error_t inner(std::runtime_error("Broken."), line_position_t("inner", 123455));
  const stream_error_t middle(inner, {name_t(), make_line_reader("  abc")});
  const stream_error_t outer(middle, {name_t(), make_line_reader(""), 7, 50, 50});

  EXPECT_EQ(format_stream_error(outer),
            "Broken.\n"
            "File: inner\nLine 123456: \nchar 00000: ^^^\n"
            "Line 00001: abc\nchar 00003: abc^^^\n"
            "Line 00007: <<< buffer not big enough >>>\nchar 00000: ^^^\n");
}

}  // namespace
}  // namespace tamrel
