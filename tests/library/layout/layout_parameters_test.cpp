/*
 * Parses layout parameters written as expression text, evaluates them to a dictionary and applies
 * that to a set of attributes. The tests compare the resulting fields with attributes filled in by
 * hand, or with a short string of flags for the guides. They cover defaults, conversion and
 * clamping, the order in which keys take effect, and which mistakes are ignored and which throw.
 */
#include <qelvesklumo/library/layout/layout_parameters.hpp>

#include <tests/support/ScopedSkinGeneration.h>
#include <qelvesklumo/library/expression/expression_parser.hpp>
#include <qelvesklumo/library/expression/virtual_machine.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <stdexcept>

namespace tamrel {
namespace {

// The braces turn the parameters into a dictionary literal. The attributes are taken by value, so
// a caller can apply several cases to the same start.
layout_attributes_t applied(const std::string& parameters, layout_attributes_t attributes = {}) {
  std::istringstream in("{" + parameters + "}");
  array_t expression;
  expression_parser(in, line_position_t()).require_expression(expression);
  const any_regular_t value = virtual_machine_t().value_of(expression);
  apply_layout_parameters(attributes, value.cast<dictionary_t>());
  return attributes;
}

// "L" and "B" for masked labels and baselines, then "l" and "b" for balanced ones.
std::string guide_flags(const layout_attributes_t& attributes) {
  // The flag serves as the repeat count, so a set flag gives its letter and a clear one gives
  // nothing. This needs parentheses, as braces would select the list of characters.
  return std::string(attributes.horizontal().guide_mask_m, 'L') +
         std::string(attributes.vertical().guide_mask_m, 'B') +
         std::string(attributes.horizontal().balance_m, 'l') +
         std::string(attributes.vertical().balance_m, 'b');
}

TEST(LayoutAttributes, DefaultGapFollowsTheSkinGeneration) {
  EXPECT_EQ(layout_attributes_t().spacing_m, spacing_t({0, 12}));
  // In force until the end of the test. The default gap is chosen when the attributes are
  // constructed, so the check above has to come first.
  const test_support::ScopedSkinGeneration classic(6);
  EXPECT_EQ(layout_attributes_t().spacing_m, spacing_t({0, 10}));
}

TEST(LayoutParameters, EachKeySetsItsOwnField) {
  // Numbers lose their fraction, -3.7 becoming -3, and are clamped to the range of int. The margin
  // list runs top, left, bottom, right, so [1, 2, 3, 4] gives {1, 3} vertically and {2, 4}
  // horizontally, and a fifth entry is not looked at. @align_bottom given for the horizontal
  // direction equals align_right.
  layout_attributes_t expected;
  expected.indent_m = -3;
  expected.placement_m = place_overlay;
  expected.spacing_m = {0, 4, INT_MAX};
  expected.horizontal() = {
      .alignment_m = align_right, .margin_m = {2, 4}, .child_alignment_m = align_fill};
  expected.vertical() = {
      .alignment_m = align_center, .margin_m = {1, 3}, .child_alignment_m = align_proportional};

  EXPECT_EQ(applied(R"(indent: -3.7, placement: @place_overlay, spacing: [4, 99999999999],
                       horizontal: @align_bottom, child_horizontal: @align_fill,
                       vertical: @align_center, child_vertical: @align_proportional,
                       margin: [1, 2, 3, 4, "ignored"])"),
            expected);
}

TEST(LayoutParameters, SpacingKeepsTheGapBeforeTheFirstChild) {
  layout_attributes_t start;
  // The first entry is never touched by the key. A number sets the entry after it and keeps the
  // rest, while a list replaces everything after it. An empty list leaves {1}, and a number then
  // adds its entry again.
  start.spacing_m = {1, 2, 3};
  EXPECT_EQ(applied("spacing: 7", start).spacing_m, spacing_t({1, 7, 3}));
  EXPECT_EQ(applied("spacing: [7]", start).spacing_m, spacing_t({1, 7}));
  EXPECT_EQ(applied("spacing: []", start).spacing_m, spacing_t({1}));
  EXPECT_EQ(applied("spacing: 7", applied("spacing: []", start)).spacing_m, spacing_t({1, 7}));
}

TEST(LayoutParameters, GuideKeysApplyInOrder) {
  const layout_attributes_t start = applied("guide_balance: [@guide_label, @guide_baseline]");
  // The order of the written keys does not matter. guide_balance takes effect after guide_mask and
  // masks what it balances, so an empty mask with a balanced baseline gives "Bb". A row drops the
  // baseline mask, even one that came from balancing, unless guide_mask is given as well: "Lb"
  // against "Blb". Unknown names in a list are skipped.
  const std::pair<const char*, const char*> cases[] = {
      {"", "LBlb"},
      {"guide_mask: []", "lb"},
      {"guide_mask: [@guide_label, @other]", "Llb"},
      {"guide_balance: []", "LB"},
      {"guide_balance: [@guide_baseline], guide_mask: []", "Bb"},
      {"placement: @place_column", "LBlb"},
      {"placement: @place_row, guide_balance: [@guide_baseline]", "Lb"},
      {"placement: @place_row, guide_mask: [@guide_baseline]", "Blb"},
  };
  for (const auto& [parameters, flags] : cases) {
    EXPECT_EQ(guide_flags(applied(parameters, start)), flags) << parameters;
  }
}

TEST(LayoutParameters, SomeMistakesAreIgnoredAndTheRestThrow) {
  // An unknown name leaves its field at the default, and so does a string given for indent.
  for (const char* ignored :
       {"indent: '3'", "spacing: @tight", "horizontal: @align_middle", "placement: @align_left"}) {
    EXPECT_EQ(applied(ignored), layout_attributes_t()) << ignored;
  }
  for (const char* wrong :
       {"vertical: 'align_top'", "placement: 1", "guide_mask: @guide_label", "guide_balance: [1]",
        "spacing: [1, @wide]", "margin: '5'", "margin: [1, 2, 3, empty]"}) {
    EXPECT_THROW(applied(wrong), bad_cast) << wrong;
  }
  // A margin list needs four entries. Too few is a std::logic_error, unlike the wrong types above.
  EXPECT_THROW(applied("margin: [1, 2, 3]"), std::logic_error);
}

}  // namespace
}  // namespace tamrel
