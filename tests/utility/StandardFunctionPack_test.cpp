/*
 * Tests the functions that scripts get from the standard function pack, partly through script text
 * and partly by calling the C++ functions behind them. Call evaluates one expression in a fresh
 * machine with the pack installed, and the table of cases compares its results with expected
 * values. The other tests cover round trips, a union that stops early, code kept in a sheet's cell
 * and the order of the reflected variables.
 */
#include <qelvesklumo/utility/StandardFunctionPack.h>

#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/property_model/sheet.hpp>
#include <qelvesklumo/library/property_model/vesk_parser.hpp>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <sstream>
#include <string>

namespace qelvesklumo {
namespace {

using namespace tamrel;
using test_support::evaluate_text;

// Nothing carries over from one call to the next, as each has its own machine. The pack is passed
// by reference and not copied.
any_regular_t Call(const char* text) {
  virtual_machine_t machine;
  machine.set_array_function_lookup(std::cref(GetStandardFunctionPack()));
  return machine.value_of(test_support::parse_expression(text));
}

TEST(StandardFunctionPack, GivesScriptsTheValueUtilities) {
  // Token streams are in postfix order, so '1 + 2' becomes 1, 2, add_k. An array is its elements,
  // their count and array_k: [1, []] becomes 1, 0, array_k, 2, array_k. A dictionary does the same
  // with pairs, sorted by key, so `a` comes before `b` here. An expected `{}` is the empty value,
  // which is what text or tokens that cannot be evaluated give.
  const std::pair<const char*, any_regular_t> cases[] = {
      {"[default_minimum(), default_maximum(1)]", array_t{DBL_MIN, DBL_MAX}},
      {"[has_key({a: empty}, @a), has_key({}, @a)]", array_t{true, false}},
      {"[name_to_string(@a), string_to_name('')]", array_t{"a", name_t()}},
      {"[serialize_regular('a b'), serialize_regular(@a)]", array_t{"a b", "@a"}},
      {"tokenize_regular({b: [1, []], a: true})",
       array_t{"a"_name, true, "b"_name, 1, 0, array_k, 2, array_k, 2, dictionary_k}},
      {"tokenize_serialization('1 + 2')", array_t{1, 2, add_k}},
      {"tokenize_serialization('7 8', 1)", 7},
      {"tokenize_serialization('7', true)", array_t{7}},
      {"tokenize_serialization([5])", array_t{5, 1, array_k}},
      {"tokenize_serialization('')", ""},
      {"[tokenize_serialization('1 +'), tokenize_serialization()]", array_t{array_t(), array_t()}},
      {"serialize_token_stream(tokenize_serialization('1+2'))", "1 + 2"},
      {"evaluate_serialization('max(1, 2) + 3 ignored')", 5},
      {"evaluate_serialization('1 +')", {}},
      {"evaluate_serialization('1 + variable')", {}},
      {"evaluate_token_stream([])", {}},
      {"[1, evaluate_token_stream([2, 3]), evaluate_token_stream([4, string_to_name('.add')])]",
       array_t{1, 3, any_regular_t()}},
      {"dictionary_union({a: 1, c: 4}, {}, {a: 2, b: 3})", evaluate_text("{a: 2, b: 3, c: 4}")},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_TRUE(Call(text) == value) << text;
  }
}

TEST(StandardFunctionPack, ValuesSurviveTokensAndText) {
  // Mixes quotes, a name, an empty value and empty containers, which are the easiest to lose on
  // the way through tokens or text.
  const any_regular_t value =
      evaluate_text("{a: [1.5, '\"<', @b, empty, []], c: {d: {}, e: true}}");
  EXPECT_EQ(evaluate_token_stream(tokenize_regular(value)), value);
  EXPECT_EQ(evaluate_serialization(serialize_regular(value)), value);
}

TEST(StandardFunctionPack, AUnionStopsAtAnythingButADictionary) {
  testing::internal::CaptureStderr();
  // What was merged before the 2 is kept, and {b: 3} after it is no longer looked at.
  EXPECT_EQ(Call("dictionary_union({a: 1}, 2, {b: 3})"), evaluate_text("{a: 1}"));
  // Only the end of the message is compared, which leaves open what is printed before it.
  EXPECT_TRUE(testing::internal::GetCapturedStderr().ends_with(
      ": WARNING: merge_dictionary_set: Merge incomplete!\n"));
}

// A cell that holds code, read as a host does that offers scripts these functions.
TEST(StandardFunctionPack, EvaluatingACellsCodeLeavesTheCellAsItWas) {
  // The sum is 15, so the inner code gives true, and `.and` joins it with the leading true.
  // `result` evaluates the same cell twice and then checks that its nested array has not been
  // emptied.
  const std::string script = R"(sheet cow {
interface: go : 0;
logic:  code <== [true, tokenize_serialization("1 + 2 + 3 + 4 + 5 == 15", true), string_to_name('.and')];
output: result <== { first: evaluate_token_stream(code), again: evaluate_token_stream(code), emptied: code[1] == [] };
})";
  sheet_t sheet;
  // Both lookups must be in place before the update, which evaluates the cells that use them.
  sheet.vm_m.set_variable_lookup([&](name_t name) { return sheet.get(name); });
  sheet.vm_m.set_array_function_lookup(std::cref(GetStandardFunctionPack()));
  std::istringstream in(script);
  parse_vesk(in, {"cow.vsk"_name, make_line_reader(script)}, make_sheet_callback_suite(sheet));
  sheet.update();

  EXPECT_EQ(sheet.get("result"_name), evaluate_text("{first: true, again: true, emptied: false}"));
  // Six numbers, four additions and one comparison make the 11 tokens.
  EXPECT_EQ(sheet.get("code"_name).cast<array_t>()[1].cast<array_t>().size(), 11u);
}

TEST(StandardFunctionPack, ReflectedVariablesAreSorted) {
  const auto& names = GetStandardReflectedVariableSet();
  // A variable added to the set changes this count and has to go in its sorted place.
  EXPECT_EQ(names.size(), 10u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
}  // namespace qelvesklumo
