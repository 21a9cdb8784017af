// A declared widget's parameters are read as its page says: a value of another type counts as
// absent, or false, or fails the view at the widget with the error that the declaration names.

#include <qelvesklumo/view/widget/Parameter.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/values/bad_cast.hpp>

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
constexpr auto kShown =
    Parameter<bool>{"shown"_name, true, "Whether it shows."}.CountingOtherTypesAsFalse();
constexpr PixelParameter<int> kGap{"gap"_name, 4, "Room."};
constexpr Parameter<int> kCount{"count"_name, 3, "How many."};
constexpr auto kItems =
    Parameter<any_regular_t>{"items"_name, kNoDefault, "Entries.", ParameterType::kArray}
        .Required();
constexpr auto kCaption =
    Parameter<std::string>{"caption"_name, kNoDefault, "A text."}.RefusingOtherTypes(
        "caption: Expected a string");
constexpr ParameterInfo kDeclared[] = {kAmount, kOn, kShown, kGap, kCount, kItems, kCaption};

// The error of parsing `params`, as "<type>: <text>", or empty where there is none.
std::string ErrorOfParsing(const dictionary_t& params) {
  try {
    const ParsedParameters parsed(params, kDeclared);
  } catch (const tamrel::bad_cast& error) {
    return std::string("bad_cast: ") + error.what();
  } catch (const std::runtime_error& error) {
    return std::string("runtime_error: ") + error.what();
  }
  return "";
}

TEST(ParsedParameters, AValueOfAnotherTypeFailsOnlyWhereTheDeclarationSaysSo) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::pair<dictionary_t, std::string> cases[] = {
      {{{"amount"_name, "2"}, {"on"_name, 1}, {"gap"_name, "wide"_name}, {"amount"_name, nan}}, ""},
      {{{"items"_name, "list"_name}}, ""},      // A cell that holds the array.
      {{{"items"_name, any_regular_t()}}, ""},  // Empty counts as absent.
      {{{"items"_name, dictionary_t()}},
       "bad_cast: bad_cast: closed_hash_map:version_1:tamrel<name_t:version_1:tamrel,"
       "any_regular_t:version_1:tamrel> -> vector:version_1:tamrel<any_regular_t:version_1:"
       "tamrel>"},
      {{{"caption"_name, 12}}, "runtime_error: caption: Expected a string"},
  };
  for (const auto& [params, error] : cases) {
    EXPECT_EQ(ErrorOfParsing(params), error);
  }
}

TEST(ParsedParameters, AValueOfAnotherTypeCountsAsAbsentOrAsFalse) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const dictionary_t params{{"amount"_name, "2"},
                            {"on"_name, 1},
                            {"shown"_name, "yes"},
                            {"gap"_name, infinity},
                            {"count"_name, nan}};
  const ParsedParameters parsed(params, kDeclared);
  EXPECT_EQ(kAmount(parsed), 1);
  EXPECT_FALSE(kOn(parsed));
  EXPECT_FALSE(kShown(parsed));  // Its default is true.
  EXPECT_EQ(kGap(parsed), 4);    // An infinite length has no end: the default applies.
  EXPECT_EQ(kCount(parsed), 3);  // Nor has a NaN an integer.
  EXPECT_EQ(kCount(parsed, 7), 7);
  EXPECT_FALSE(kAmount.IsIn(parsed));
  EXPECT_TRUE(kShown.IsIn(parsed));
  EXPECT_FALSE(kCount.IsIn(parsed));

  // A NaN where the number is kept as it is stays a NaN.
  const dictionary_t nanAmount{{"amount"_name, nan}};
  EXPECT_TRUE(std::isnan(kAmount(ParsedParameters(nanAmount, kDeclared))));
}

TEST(ParsedParameters, AreReadAsTheDictionaryIs) {
  const dictionary_t params{{"amount"_name, 2.5}, {"gap"_name, 20000}, {"shown"_name, false}};
  const ParsedParameters parsed(params, kDeclared);
  EXPECT_EQ(kAmount(parsed), 2.5);
  EXPECT_FALSE(kOn(parsed));
  EXPECT_FALSE(kShown(parsed));
  EXPECT_EQ(kGap(parsed), kMaxPixelLength);
  EXPECT_TRUE(kAmount.IsIn(parsed));
  EXPECT_FALSE(kOn.IsIn(parsed));
  EXPECT_TRUE(kShown(ParsedParameters(dictionary_t(), kDeclared)));
}

TEST(ParsedParameters, AWidgetCanGiveASharedParameterItsOwnDefault) {
  constexpr auto kMore = kAmount.WithDefault(3, "How much more.");
  EXPECT_EQ(kMore(dictionary_t()), 3);
  EXPECT_EQ(kMore.mMeaning, "How much more.");
  EXPECT_EQ(kMore.mName, kAmount.mName);
}

// A widget opens with the default where a parameter holds another type, and the error that a
// widget names is reported with the widget's line and a caret under it.
TEST(DeclaredWidget, AValueOfAnotherTypeOpensWithTheDefaultOrFailsAtTheWidget) {
  for (const char* widget : {
           "checkbox(name: 'A', bind: @v, tri_state: 'yes');",
           "checkbox(name: 'A', bind: @v, state: @checked);",
           "radio_button(name: 'A', bind: @v, value: 1, is_error: 0 / 0);",
       }) {
    EXPECT_EQ(ErrorOfOpening("interface: v: 0;", std::string("static_text(name: 'x'); ") + widget),
              "")
        << widget;
  }
  const std::string error = ErrorOfOpening(
      "interface: v: 0;", "static_text(name: 'x'); display_text(name: 'A', value: 12);");
  EXPECT_PRED_FORMAT2(testing::IsSubstring,
                      "display_text: Expected either a name or a string for value parameter",
                      error);
  EXPECT_THAT(error,
              testing::ContainsRegex(R"(char [0-9]+: .*static_text\(name: 'x'\); .?\^\^\^)"));
}

}  // namespace
}  // namespace qelvesklumo
