/*
 * Checks that arrays of postfix tokens are written as readable infix text. For tokens made by the
 * parser, the text must parse back to equal tokens, so spacing and parentheses may differ from the
 * source but the meaning may not. Other tests pass arrays built by hand, among them malformed ones
 * and ones nested too deep, which must end in an exception.
 */
#include <qelvesklumo/library/expression/expression_formatter.hpp>

#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tamrel {
namespace {

using test_support::ErrorText;
using test_support::parse_expression;
using test_support::repeated;

std::string format_error(const array_t& tokens) {
  return ErrorText<std::runtime_error>([&] { format_expression(tokens); });
}

TEST(ExpressionFormatter, WritesTextThatParsesToTheSameTokens) {
  // A binary operation inside another gets parentheses even where precedence makes them needless,
  // as in a + (b * c). An index by name is written with a dot, so p[@x] becomes p.x, but p[@true]
  // keeps its brackets because the parser refuses a keyword after a dot. A number is put in
  // parentheses before a dot, though not before a bracket.
  const std::pair<const char*, const char*> cases[] = {
      {"(a+b)*c", "(a + b) * c"},
      {"a+b*c-d/e%f", "(a + (b * c)) - ((d / e) % f)"},
      {"a<b == c>=d != (e>f == g<=h)", "((a < b) == (c >= d)) != ((e > f) == (g <= h))"},
      {"-(a+b)", "-(a + b)"},
      {"!!a || - -b", "!!a || --b"},
      {"c&&(a||b)", "c && (a || b)"},
      {"(x>0) ? (1+2) : (a?b:c)", "x > 0 ? 1 + 2 : a ? b : c"},
      {"(a?b:c)?d:e", "(a ? b : c) ? d : e"},
      {"p[@x][(i+1)].y", "p.x[i + 1].y"},
      {"(-a)[0] + (!a).b + -a[0]", "((-a)[0] + (!a).b) + -a[0]"},
      {"(1234567).x + (0.5).y + 2[0]", "((1234567).x + (0.5).y) + 2[0]"},
      {"p[@true][@a.b]", "p[@true][@a.b]"},
      {"f() == [] ? {} : empty", "f() == [ ] ? { } : empty"},
      {"true ? @name : 'it&s'", "true ? @name : \"it&s\""},
      {"1000000 + 1234567", "1000000 + 1234567"},
      {"0.00001 + 0.5", "0.00001 + 0.5"},
      {"[1, a+b]", "[\n    1,\n    a + b\n]"},
      {"[[1]]", "[\n    [\n      1\n]\n]"},
      {"{a: 1, b: [], c: [2]}", "{\n    a: 1,\n    b: [ ],\n    c:\n[\n         2\n]\n}"},
      {"max(1, 2)", "max(1,\n      2\n)"},
      {"scale(m: 1, x: 2)", "scale(m: 1,\n        x: 2\n)"},
      {"a ? [1] : 2", "a ? [\n        1\n    ] : 2"},
  };
  for (const auto& [source, expected] : cases) {
    const string_t text = format_expression(parse_expression(source));
    EXPECT_EQ(text.view(), expected);
    // Compares tokens and not texts, since the layout is meant to differ.
    EXPECT_TRUE(parse_expression(text.str()) == parse_expression(source)) << source;
  }
}

TEST(ExpressionFormatter, WritesTokensThatTheParserDoesNotMake) {
  // Here the text need not lead back to the same tokens: 3.14159265 is shortened to 3.14159. Tiny
  // numbers are written out without an exponent, so -5e-324 takes 323 zeros after the point. A
  // string with a quote or a line feed is wrapped in xml_unescape, with the character as an
  // entity.
  const std::pair<array_t, std::string> cases[] = {
      {{}, ""},
      {{3.14159265}, "3.14159"},
      {{-5e-324}, "-0." + repeated("0", 323) + "5"},
      {{"say \"hi\""}, "xml_unescape(\"say &quot;hi&quot;\")"},
      {{"a\n    b", 1, array_k}, "[\n    xml_unescape(\"a&lf;    b\")\n]"},
      {{dictionary_t{{"a"_name, 1}}}, "{ }"},
      {{-3, array_k}, "[\n\n]"},
      {{true, dictionary_k}, "{\n\n}"},
  };
  for (const auto& [tokens, expected] : cases) {
    EXPECT_EQ(format_expression(tokens).view(), expected);
  }
  // The indent of 2 is added to the 4 of the element and to the closing bracket. The opening
  // bracket gets none, as if it continued a line.
  EXPECT_EQ(format_expression({1, 1, array_k}, 2), "[\n      1\n  ]");
}

TEST(ExpressionFormatter, RefusesMalformedTokenArrays) {
  // Each array lacks an operand, has an operand of the wrong type or has a count larger than what
  // precedes it. For example, {1, 2, array_k} asks for two elements and has one, and a dictionary
  // entry needs a name before its value.
  const array_t invalid[] = {
      {not_k},
      {1, add_k},
      {1, 2, ifelse_k},
      {5, variable_k},
      {5, "f"_name, function_k},
      {array_t(), 5, function_k},
      {1, 2, array_k},
      {1, 1e300, array_k},
      {1, 1, dictionary_k},
      {"key", 1, 1, dictionary_k},
  };
  for (const array_t& tokens : invalid) {
    // The loop variable is a reference into the array, so the subtraction gives the index of the
    // case.
    EXPECT_EQ(format_error(tokens), "Expression invalid.") << "case " << &tokens - invalid;
  }
  // Each token is fine alone, but two values are left over with nothing to join them.
  EXPECT_EQ(format_error({1, 2}), "Invalid expression token stream");
  // The parser accepts & but the formatter's table has no entry for it, which is a logic_error and
  // not the runtime_error used for bad input.
  EXPECT_EQ(ErrorText<std::logic_error>([] { format_expression(parse_expression("a & b")); }),
            "static_table key not found");
  EXPECT_EQ(ErrorText<std::logic_error>([] { format_expression({any_regular_t(std::byte())}); }),
            "Type not serializable.");
}

TEST(ExpressionFormatter, FlatChainsHaveNoLimit) {
  constexpr int count = 20'000;
  // There are count + 1 additions but only count pairs of parentheses, because the outermost
  // addition has none.
  EXPECT_TRUE(format_expression(parse_expression("a" + repeated("+b", count + 1))) ==
              string_t(repeated("(", count) + "a" + repeated(" + b)", count) + " + b"));
}

TEST(ExpressionFormatter, NestsAsDeepAsTheParserAndNoDeeper) {
  constexpr int limit = expression_parser::max_nesting;
  // The right sides of || and && are nested arrays, so each pair of parentheses adds two arrays,
  // one in the other. The formatter must still accept whatever the parser does.
  const array_t branches =
      parse_expression(repeated("a || b && (", limit) + "c || d && e" + repeated(")", limit));
  EXPECT_NO_THROW(format_expression(branches));

  array_t containers = parse_expression(repeated("[", limit) + "1" + repeated("]", limit));
  EXPECT_NO_THROW(format_expression(containers));
  // A count of 1 and array_k wrap the whole expression in one more array, one level past the
  // limit.
  containers.push_back(1);
  containers.push_back(array_k);
  EXPECT_EQ(format_error(containers), "Expression nested too deeply.");

  array_t nested{1};
  // Here the depth lies in array values held as tokens, not in operators. Moving avoids copying
  // the growing nest at each step.
  for (int depth = 0; depth != 1000; ++depth) {
    array_t outer;
    outer.push_back(std::move(nested));
    nested = std::move(outer);
  }
  EXPECT_EQ(format_error(nested), "Expression nested too deeply.");
}

}  // namespace
}  // namespace tamrel
