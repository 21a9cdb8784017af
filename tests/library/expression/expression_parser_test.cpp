/*
 * Checks that the parser turns infix text into postfix tokens, reports a fault with its message
 * and position, and limits nesting but not length. The right operands of ||, &&, |, ^ and & and
 * the branches of ?: are kept as arrays nested in the result, while other operands are laid out
 * flat. One test calls the parser's parts one by one, as a grammar with expressions inside
 * declarations would.
 */
#include <qelvesklumo/library/expression/expression_parser.hpp>

#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

namespace tamrel {
namespace {

using test_support::ErrorText;
using test_support::parse_expression;
using test_support::repeated;

// Spells the type along with the value, so that the string 's', the name s and a flag cannot be
// mistaken for each other. A token holds one type, so at most one branch writes; nested arrays
// recurse.
std::string spelled(const array_t& tokens) {
  std::ostringstream out;
  for (const any_regular_t& token : tokens) {
    if (&token != tokens.begin()) out << ' ';
    if (auto* number = token.get_if<double>()) out << *number;
    if (auto* flag = token.get_if<bool>()) out << (*flag ? "#true" : "#false");
    if (auto* name = token.get_if<name_t>()) out << *name;
    if (auto* string = token.get_if<string_t>()) out << "'" << *string << "'";
    if (auto* nested = token.get_if<array_t>()) out << '[' << spelled(*nested) << ']';
    if (token.holds<dictionary_t>()) out << "{}";
    if (token.empty()) out << "#empty";
  }
  return out.str();
}

TEST(ExpressionParser, WritesPostfixTokens) {
  // Operators of equal rank group to the left, so 1 - 2 - 3 subtracts 2 first. Prefix operators
  // come out from the inside to the outside, and a unary plus leaves no token. A plain x is a name
  // followed by .variable, whereas @c is the name alone. Arrays and dictionaries are preceded by
  // their count, as in 6 .array, but f() gets an empty array value.
  const std::pair<const char*, const char*> cases[] = {
      {"1 - 2 - 3", "1 2 .subtract 3 .subtract"},
      {"(1 + 2) * 3 % 4", "1 2 .add 3 .multiply 4 .modulus"},
      {"1 == 2 < 3 << 4 + 5 / 6", "1 2 3 4 5 6 .divide .add .bitwise_lshift .less .equal"},
      {"1 * 2 - 3 >> 4 >= 5 != 6",
       "1 2 .multiply 3 .subtract 4 .bitwise_rshift 5 .greater_equal 6 .not_equal"},
      {"1 || 2 && 3 | 4 ^ 5 & 6 == 7",
       "1 [2 [3 [4 [5 [6 7 .equal] .bitwise_and] .bitwise_xor] .bitwise_or] .and] .or"},
      {"1 && 2 || 3 || 4", "1 [2] .and [3] .or [4] .or"},
      {"1 ? 2 : 3 ? 4 : 5", "1 [2] [3 [4] [5] .ifelse] .ifelse"},
      {"-+!~x[0]", "x .variable 0 .index .bitwise_negate .not .unary_negate"},
      {"a.b[@true]", "a .variable b .index true .index"},
      {"[true, false, empty, 's', [], {}]", "#true #false #empty 's' [] {} 6 .array"},
      {"{a: 1, b: @c}", "a 1 b c 2 .dictionary"},
      {"f()", "[] f .function"},
      {"f(a, b)", "a .variable b .variable 2 .array f .function"},
      {"f(a: 1)", "a 1 1 .dictionary f .function"},
  };
  for (const auto& [text, tokens] : cases) {
    EXPECT_EQ(spelled(parse_expression(text)), tokens) << text;
  }
}

TEST(ExpressionParser, SaysWhatIsMissingAndWhere) {
  // The number is the offset that the error reports. For "Expression required." it is the end of
  // the offending token: 9 for the last semicolon of "1 ? 2 : ;". With an Expected/Found message
  // it lies one token further: in "1 ? 2 ; x" the semicolon ends at 7, but the offset is 9, after
  // the x. The end of the input counts as one character, so the empty text gives 1.
  const std::tuple<const char*, const char*, int> cases[] = {
      {"", "Expression required.", 1},
      {"1 ? 2 : ;", "Expression required.", 9},
      {"1 ? 2 ; x", R"(Expected "colon", Found "semicolon")", 9},
      {"1 ||", "and_expression required", 5},
      {"1 &&", "bitwise_or_expression required", 5},
      {"1 |", "bitwise_xor_expression required", 4},
      {"1 ^", "bitwise_and_expression required", 4},
      {"1 &", "equality_expression required", 4},
      {"1 + /* c */ 2", "Primary required.", 5},
      {"-)", "Unary expression required.", 2},
      {"a[]", "Expression required.", 3},
      {"a[1", R"(Expected "close_bracket", Found "eof")", 4},
      {"a.true", R"(Expected "identifier", Found "keyword")", 7},
      {"@1", "identifier or keyword required.", 2},
      {"[1,]", "Expression required.", 4},
      {"{a}", R"(Expected "close_brace", Found "identifier")", 3},
      {"f(a: 1, b)", "Named argument required.", 9},
      {"f(1, b: 2)", R"(Expected "close_parenthesis", Found "colon")", 9},
  };
  for (const auto& [text, message, offset] : cases) {
    try {
      parse_expression(text);
      // Without this, a text that parses after all would pass unnoticed.
      ADD_FAILURE() << text;
    } catch (const stream_error_t& error) {
      EXPECT_STREQ(error.what(), message) << text;
      EXPECT_EQ(error.positions().at(0).offset_m, offset) << text;
    }
  }
}

TEST(ExpressionParser, ServesADeclarationGrammar) {
  std::istringstream stream("/*before*/ unit x //after\n y 1");
  expression_parser parser(stream, {});
  // Makes "unit" a keyword, so that it is refused below both as an expression and as an
  // identifier.
  parser.set_keyword_lookup([](name_t word) { return word == "unit"_name; });
  string_t before, after;
  name_t name;
  array_t tokens;

  EXPECT_TRUE(parser.is_lead_comment(before));
  // A failed is_ call gives back what it read, so the next call can try the same token; a
  // successful one moves past it.
  EXPECT_FALSE(parser.is_expression(tokens));
  EXPECT_FALSE(parser.is_identifier(name));
  EXPECT_TRUE(parser.is_keyword("unit"_name));
  // x could begin a named argument, but no colon follows; it has to be given back for
  // is_identifier to take.
  EXPECT_FALSE(parser.is_named_argument_list(tokens));
  EXPECT_TRUE(parser.is_identifier(name));
  EXPECT_TRUE(parser.is_trail_comment(after));
  EXPECT_EQ(before.str() + name.c_str() + after.str(), "beforexafter");

  const auto require_unit = [&] { parser.require_keyword("unit"_name); };
  EXPECT_EQ(ErrorText<std::exception>(require_unit), R"(Expected "unit", Found "y")");
  // A failed require_keyword does not give its token back: the first call used up y, so the second
  // one finds the number.
  EXPECT_EQ(ErrorText<std::exception>(require_unit), R"(Expected "unit", Found "number")");
}

TEST(ExpressionParser, LimitsNestingButNotLength) {
  // Each pair is repeated around a 1. The last one passes through the binary operators from ||
  // down to * before its parenthesis, and must still cost one level per repetition and not one per
  // operator.
  const std::pair<const char*, const char*> constructs[] = {
      {"(", ")"},
      {"[", "]"},
      {"a[", "]"},
      {"{a:", "}"},
      {"f(", ")"},
      {"f(a:", ")"},
      {"-", ""},
      {"+", ""},
      {"!", ""},
      {"~", ""},
      {"a?", ":1"},
      {"a?1:", ""},
      {"a||a&&a|a^a&a==a<a<<a+a*(", ")"},
  };
  for (const auto& construct : constructs) {
    const auto error_at = [&](int depth) {
      return ErrorText<stream_error_t>([&] {
        parse_expression(repeated(construct.first, depth) + "1" +
                         repeated(construct.second, depth));
      });
    };
    // 256 levels are the most that is accepted, whichever construct makes them.
    EXPECT_EQ(error_at(256), "(nothing thrown)") << construct.first;
    EXPECT_EQ(error_at(257), "Expression nested too deeply.") << construct.first;
  }

  // As other errors of the parser, it points at the token after the one that went too deep.
  try {
    parse_expression(repeated("(", 300) + "1" + repeated(")", 300));
    ADD_FAILURE();
  } catch (const stream_error_t& error) {
    // The 257th parenthesis is too deep and the next token ends at 258, so the parser stops there
    // and does not read all 300.
    EXPECT_EQ(error.positions().front().offset_m, 258);
  }

  using test_support::evaluate_text;
  // A closed parenthesis gives its level back, and neither a chain of operators nor a list of
  // elements uses up levels. In the last text 5000 zeros come first, so index 5000 is the 7.
  EXPECT_EQ(evaluate_text("0" + repeated("+(1)", 5000)), 5000);
  EXPECT_EQ(evaluate_text(repeated("false||", 5000) + "true"), true);
  EXPECT_EQ(evaluate_text("[" + repeated("0,", 5000) + "7][5000]"), 7);
}

}  // namespace
}  // namespace tamrel
