// A declared widget's parameters are checked against its declaration, and a wrong one fails the
// view at the widget, in words.

#include <qelvesklumo/view/widget/Parameter.h>
#include <tests/support/view/TestView.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace qelvesklumo {
namespace {

using test_support::ErrorOfOpening;

constexpr Parameter<double> kAmount{"amount"_name, 1, "How much."};
constexpr Parameter<bool> kOn{"on"_name, false, "Whether."};
constexpr PixelParameter<int> kGap{"gap"_name, 0, "Room."};
constexpr Parameter<any_regular_t> kItems{"items"_name, kNoDefault, "Entries.",
                                          ParameterType::kArray};
constexpr ParameterInfo kDeclared[] = {kAmount, kOn, kGap, kItems};

std::string ErrorOfParsing(const dictionary_t& params) {
  try {
    const ParsedParameters parsed(params, kDeclared);
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "";
}

TEST(ParsedParameters, AWrongTypeOrANaNIsNamedInWords) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<dictionary_t, std::string> cases[] = {
      {{{"amount"_name, 2.5}, {"on"_name, true}, {"gap"_name, 4}}, ""},
      {{{"items"_name, "list"_name}}, ""},       // A cell that holds the array.
      {{{"amount"_name, any_regular_t()}}, ""},  // Empty counts as absent.
      {{{"other"_name, "anything"}}, ""},        // Not declared: not checked.
      {{{"amount"_name, "2"}}, "\"amount\" takes a number, not a string."},
      {{{"on"_name, 1}}, "\"on\" takes a boolean, not a number."},
      {{{"gap"_name, "wide"_name}}, "\"gap\" takes a number, not a name."},
      {{{"items"_name, dictionary_t()}}, "\"items\" takes an array, not a dictionary."},
      {{{"amount"_name, nan}}, "\"amount\" takes a number, and was given one that is not."},
  };
  for (const auto& [params, error] : cases) {
    EXPECT_EQ(ErrorOfParsing(params), error);
  }
}

TEST(ParsedParameters, AreReadAsTheDictionaryIs) {
  const dictionary_t params{{"amount"_name, 2.5}, {"gap"_name, 20000}};
  const ParsedParameters parsed(params, kDeclared);
  EXPECT_EQ(kAmount(parsed), 2.5);
  EXPECT_FALSE(kOn(parsed));
  EXPECT_EQ(kGap(parsed), kMaxPixelLength);
  EXPECT_TRUE(kAmount.IsIn(parsed));
  EXPECT_FALSE(kOn.IsIn(parsed));
}

TEST(ParsedParameters, AWidgetCanGiveASharedParameterItsOwnDefault) {
  constexpr auto kMore = kAmount.WithDefault(3, "How much more.");
  EXPECT_EQ(kMore(dictionary_t()), 3);
  EXPECT_EQ(kMore.mMeaning, "How much more.");
  EXPECT_EQ(kMore.mName, kAmount.mName);
}

// The error names the key, and the report shows the widget's line with a caret under it.
TEST(DeclaredWidget, AWrongParameterFailsTheViewAtTheWidget) {
  const std::pair<const char*, const char*> cases[] = {
      {"checkbox(name: 'A', bind: @v, tri_state: 'yes');", "\"tri_state\" takes a boolean"},
      {"checkbox(name: 'A', bind: @v, state: @checked);", "\"state\" takes a string, not a name."},
      {"radio_button(name: 'A', bind: @v, value: 1, is_error: 0 / 0);",
       "\"is_error\" takes a boolean, not a number."},
  };
  for (const auto& [widget, words] : cases) {
    const std::string error =
        ErrorOfOpening("interface: v: 0;", std::string("static_text(name: 'x'); ") + widget);
    EXPECT_PRED_FORMAT2(testing::IsSubstring, words, error);
    EXPECT_THAT(error,
                testing::ContainsRegex(R"(char [0-9]+: .*static_text\(name: 'x'\); .?\^\^\^)"));
  }
}

}  // namespace
}  // namespace qelvesklumo
