/*
 * Evaluates short expressions on a virtual machine and checks their values, their error messages
 * and the operands a failure leaves on the stack. The fixture's parameter runs each test twice,
 * with the shortcuts and without them, against the same expectations. The last test installs a
 * localization routine that evaluates on the machine that is calling it.
 */
#include <tests/support/ErrorText.h>
#include <qelvesklumo/library/values/localization.hpp>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace tamrel {
namespace {

using test_support::ErrorText;
using test_support::parse_expression;

// Takes the wording from bad_cast itself, so that the error tables name just the type found and
// the type wanted.
template <class From, class To>
std::string cast_error() {
  return bad_cast(type_info<From>(), type_info<To>()).what();
}

// Any override, even one that is never used, makes a machine run its tokens one by one, without
// shortcuts. Results, errors and what a failure leaves behind must be the same either way.
class Operators : public testing::TestWithParam<bool> {
 protected:
  Operators() {
    // The function is empty and no expression here calls it: its mere presence switches the
    // machine to single steps.
    if (GetParam()) machine.override_operator(".unused"_name, {});
  }

  any_regular_t value_of(const char* text) { return machine.value_of(parse_expression(text)); }

  virtual_machine_t machine;
};

INSTANTIATE_TEST_SUITE_P(WithAndWithoutOverride, Operators, testing::Bool());

// The name absent has no lookup behind it and would throw if it were evaluated, so the cases that
// use it prove that the branch or right operand was skipped.
TEST_P(Operators, GiveTheirResults) {
  // Bitwise operands become unsigned 32-bit integers: 4294967297 | 2.9 is 1 | 2 = 3, and -8 >> 1
  // is 4294967288 / 2 = 2147483644. Shift counts wrap at 32, so 1 << 32 is 1, and an array as
  // count is run as code. Modulus and indexing drop the fraction: 7.9 % 3 is 1, and index -0.5 is
  // 0. Of two equal keys the later wins. round takes halves away from zero, yet
  // 0.49999999999999994 must give 0, where adding 0.5 and cutting off would give 1.
  const std::pair<const char*, any_regular_t> cases[] = {
      {"(7 - 2) * 3 / 2 + 1", 8.5},
      {"1 / -0", -INFINITY},
      {"[-7 % 3, 7 % -3, 7.9 % 3, -2147483648 % -1]", array_t{-1, 1, 1, 0}},
      {"[1 < 2, 2 < 2, 2 <= 2, 3 > 2, 2 > 2, 2 >= 2]",
       array_t{true, false, true, true, false, true}},
      {"[0/0 == 0/0, 0/0 <= 1, 1 == true, @a == 'a']", array_t{false, false, false, false}},
      {"[-0 == 0, empty == empty, {a: [1]} == {a: [1]}, 1 != '1']",
       array_t{true, true, true, true}},
      {"[-1 & 255, 6 ^ 3, 4294967297 | 2.9, ~0]", array_t{255, 5, 3, 4294967295.0}},
      {"[-8 >> 1, 1 << 31, 1 << 32, 1 << [2]]", array_t{2147483644, 2147483648.0, 1, 4}},
      {"[0/0 | 0, 1/0 | 0]", array_t{0, 4294967295.0}},
      {"[false && absent, true || absent, true && !true, false || true]",
       array_t{false, true, false, true}},
      {"[true ? 'a' : absent, false ? absent : []]", array_t{"a", array_t()}},
      {"[[5, 6][1.9], [5][-0.5], {a: 1, a: 2}.a, {a: 3}[@a]]", array_t{6, 5, 2, 3}},
      {"[min(3, 1, 2), max(1, 3, 0/0), min('a')]", array_t{1, 3, "a"}},
      {"[round(2.5), round(-2.5), round(0.49999999999999994, 9)]", array_t{3, -3, 0}},
      {"[typeof(1), typeof(true), typeof(empty), typeof(''), typeof([]), typeof({}), typeof(@a)]",
       array_t{"number"_name, "boolean"_name, "empty"_name, "string"_name, "array"_name,
               "dictionary"_name, "name"_name}},
      {"[any(2, [1, 'a', 2]), any(2, [1]), any(2, [])]", array_t{true, false, false}},
      {"[scale(m: 2, x: 3, b: 1), scale(x: 3), scale(x: '3', b: 5)]", array_t{7, 3, 5}},
      {"[xml_escape('<'), xml_unescape('&amp;')]", array_t{"&lt;", "&"}},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_TRUE(value_of(text) == value) << text;
  }
}

TEST_P(Operators, ReportTheirErrors) {
  // The right operand of && is code that runs later, so a wrong type there gives a plain
  // std::bad_cast, while one on the left names both types. 1 % 0.5 divides by zero because 0.5 is
  // cut to 0 first. Built-in functions exist in one calling form: scale takes named arguments and
  // typeof positional ones, and the other form reports them as not defined.
  const std::pair<const char*, std::string> cases[] = {
      {"1 + true", cast_error<bool, double>()},
      {"'a' < true", cast_error<string_t, double>()},
      {"!1", cast_error<double, bool>()},
      {"1 % 0.5", "modulus: division by zero"},
      {"1 && true", cast_error<double, bool>()},
      {"true && 1", std::bad_cast().what()},
      {"1 ? 2 : 3", cast_error<double, bool>()},
      {"1 & 'a'", cast_error<string_t, double>()},
      {"1 << 'a'", "unknown type"},
      {"[1][1]", "index: array index out of range"},
      {"[1][-1]", "index: array index out of range"},
      {"[1][0/0]", "index: array index out of range"},
      {"[1][1/0]", "index: array index out of range"},
      {"[1].a", cast_error<array_t, dictionary_t>()},
      {"{}.a", "dictionary_t: key 'a' not found"},
      {"x", "No variable lookup installed."},
      {"scale(1)", "Function 'scale' not defined."},
      {"typeof(a: 1)", "Function 'typeof' not defined."},
      {"typeof()", "typeof: parameter error"},
      {"min()", "min: parameter error"},
      {"max()", "max: parameter error"},
      {"round()", "round: parameter error"},
      {"min(1, 'a')", cast_error<string_t, double>()},
      {"localize('a', 'b')", "localize: parameter error"},
      {"localize(1)", cast_error<double, string_t>()},
      {"xml_escape(1)", "xml_escape: parameter error"},
      {"any(1)", "any: parameter error any function requires a value and an array"},
      {"any(2, ['a', 2])", "any: array value must match type of first argument"},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(ErrorText<std::exception>([&] { value_of(row.first); }), row.second) << row.first;
  }
}

TEST_P(Operators, LeaveTheirOperandsAfterAFailure) {
  // A failing operator leaves its operands in place, while finished steps have already replaced
  // theirs. In 1 + min(2, 'a') the arguments were gathered into one array before min failed, so
  // that array lies above the 1. For 1 ? 2 : 3 both branches are gone and the condition remains.
  const std::pair<const char*, array_t> top_first[] = {
      {"1 + true", {true, 1}},       {"1 ? 2 : 3", {1}},
      {"[5][1]", {1, array_t{5}}},   {"1 + min(2, 'a')", {array_t{2, "a"}, 1}},
      {"1 + f(2)", {array_t{2}, 1}},
  };
  for (const auto& [text, leftovers] : top_first) {
    EXPECT_ANY_THROW(machine.evaluate(parse_expression(text)));
    // A complete evaluation works above the leftovers and removes its own result, so they are
    // still there for the checks below.
    EXPECT_EQ(value_of("2 + 3"), 5);
    for (const any_regular_t& leftover : leftovers) {
      EXPECT_TRUE(machine.back() == leftover) << text;
      machine.pop_back();
    }
    // Throws because the stack is empty, which proves that nothing else was left and gives the
    // next row a clean start.
    EXPECT_THROW(machine.pop_back(), std::runtime_error) << text;
  }
}

TEST_P(Operators, LocalizeAsksARoutineThatMayEvaluate) {
  EXPECT_EQ(value_of("localize('key')"), "key");
  // The routine evaluates on the same machine in the middle of an operator. Its nine values and
  // their count push the stack well past what the outer expression used, and index 8 picks the
  // '!'.
  localization_register([&](const std::string& text) {
    return text + value_of("[1, 2, 3, 4, 5, 6, 7, 8, '!'][8]").cast<std::string>();
  });
  EXPECT_EQ(value_of("localize('key')"), "key!");
  // The registration lives outside the fixture, and the routine refers to this test's machine, so
  // it must be removed before the machine goes.
  localization_register({});
}

}  // namespace
}  // namespace tamrel
