/*
 * Checks which term of a relate clause the sheet uses, and so which cells it derives from which.
 * Setting or touching a cell raises its priority, and a clause derives the cells that rank lowest,
 * unless a neighbouring clause has already settled one of them. The tests edit cells and read the
 * results back together through values.
 */
#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace tamrel {
namespace {

const std::string rectangle =
    "interface: area; width : 2; height : 3;"
    "logic: relate { area <== width * height; width <== area / height; height <== area / width; }";

// At first area is derived, having no initializer. Setting it to 12 leaves width as the oldest, so
// width = 12 / 3 = 4; setting width to 6 then leaves height, so height = 12 / 6 = 2.
TEST(SheetRelation, DerivesTheCellThatWasSetLeastRecently) {
  test_sheet_t sheet(rectangle);
  EXPECT_EQ(sheet.values("width, height, area"), (values_t{2, 3, 6}));
  sheet.edit("area"_name, 12);
  EXPECT_EQ(sheet.values("width, height, area"), (values_t{4, 3, 12}));
  sheet.edit("width"_name, 6);
  EXPECT_EQ(sheet.values("width, height, area"), (values_t{6, 2, 12}));
}

TEST(SheetRelation, TouchRaisesCellsAndKeepsTheirOrder) {
  test_sheet_t sheet(rectangle);
  // Touching lifts width above height without changing a value, so the next edit derives height =
  // 12 / 2 = 6. A name that the sheet lacks is ignored.
  sheet.touch(std::array{"width"_name, "absent"_name});
  sheet.edit("area"_name, 12);
  EXPECT_EQ(sheet.values("width, height"), (values_t{2, 6}));

  sheet.touch(std::array{"width"_name, "height"_name});  // The derived height stays below width.
  sheet.edit("area"_name, 20);
  EXPECT_EQ(sheet.values("width, height"), (values_t{2, 10}));
}

// c3 was set just before c1 and ranks above c2, so by priority alone the last clause would derive
// c2 from 99. The value 10 flows from c1 through c2 instead and replaces the 99 with 12.
TEST(SheetRelation, FlowsAlongAChainBeforeConsultingOtherPriorities) {
  test_sheet_t sheet("interface: " + numbered(4, "c# : 0;") +
                     numbered(3, "logic: relate { c# <== c$ - 1; c$ <== c# + 1; }"));
  sheet.set("c3"_name, 99);
  sheet.edit("c1"_name, 10);
  EXPECT_EQ(sheet.values("c0, c1, c2, c3"), (values_t{9, 10, 11, 12}));
}

TEST(SheetRelation, AConditionSwitchesTheClauseAndContributesToEverything) {
  test_sheet_t sheet(
      "interface: tied : false; unlink a : 1; b : 2; output: out <== 0;"
      "logic: when (tied) relate { a <== b; b <== a; }");
  EXPECT_EQ(sheet.get("a"_name), 1);
  // The output is a constant, yet tied is listed because it decides whether the clause applies.
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"tied"_name, false}}));
  sheet.edit("tied"_name, true);
  EXPECT_EQ(sheet.get("a"_name), 2);
  sheet.edit("tied"_name, false);
  // Being unlinked, a did not take over the derived 2 as its own value, so its 1 returns.
  EXPECT_EQ(sheet.get("a"_name), 1);
}

// The clause derives 5 for a: the first read yields that and the second the cell's own 1. The
// expression of deaf never reads deaf, so the 5 derived for it has no effect.
TEST(SheetRelation, OnlyTheFirstReadOfItsOwnNameGivesACellTheDerivedValue) {
  test_sheet_t sheet(
      "interface: unlink a : 1 <== [a, a]; deaf : 1 <== 0; b : 5;"
      "logic: relate { a <== b; b <== 0; } relate { deaf <== b; b <== 0; }");
  EXPECT_EQ(sheet.values("a[0], a[1], deaf"), (values_t{5, 1, 0}));
}

// Here b is in both terms of its clause and x is twice in one term. Counting such a name twice
// would upset the tally of cells still to be derived.
TEST(SheetRelation, CountsACellOnceHoweverOftenAClauseNamesIt) {
  test_sheet_t sheet(
      "interface: a; b; c; d;"
      "logic: relate { a, b <== [c, c]; b, c <== [a, a]; } relate { b <== d; d <== b; }"
      "interface: x; y : 3; logic: relate { x, x <== [y, y]; y <== x; }");
  sheet.edit("a"_name, 5);
  EXPECT_EQ(sheet.values("b, c, d, x"), (values_t{5, 5, 5, 3}));
}

TEST(SheetRelation, ATermForSeveralCellsMustYieldAValueForEach) {
  const auto derive_from = [](const std::string& expression) {
    // c is the one cell with an initializer, so the clause must use the term for a and b. The
    // constructor updates, so that is where a bad expression throws. Surplus elements are ignored,
    // too few are an error, and a plain number is no array.
    test_sheet_t("interface: a; b; c : 1; logic: relate { c <== a; a, b <== " + expression + "; }");
  };
  EXPECT_NO_THROW(derive_from("[1, 2, 3]"));
  EXPECT_THROW(derive_from("[1]"), stream_error_t);
  EXPECT_THROW(derive_from("1"), bad_cast);
}

TEST(SheetRelation, AConditionCannotReadTheCellsThatItGoverns) {
  EXPECT_EQ(ErrorText<stream_error_t>([] {
              test_sheet_t("interface: a; b; logic: when (a == 1) relate { a <== b; b <== a; }");
            }),
            "cell a is attached to an unresolved relate clause.");
}

// In any tree of two-way clauses, the cell just set must reach all the others.
TEST(SheetRelation, AnEditReachesEveryCellOfARandomTree) {
  constexpr int count = 40;
  std::mt19937 random(7);
  const auto cell = [](auto i) { return "c" + std::to_string(i); };
  std::string sections = "interface: " + numbered(count, "c# : 0;") + "logic: ";
  for (int i = 1; i != count; ++i) {
    // Linking each cell to one with a lower number gives 39 clauses for 40 cells, connected and
    // without a cycle. The fixed seed repeats the same tree in each run.
    const std::string a = cell(i), b = cell(random() % i);
    sections += "relate { " + a + " <== " + b + "; " + b + " <== " + a + "; }";
  }
  test_sheet_t sheet(sections);
  for (int edit = 1; edit != 50; ++edit) {
    sheet.edit(name_t(cell(random() % count)), edit);
    // The pattern leaves a trailing comma, so c0 is named once more to complete the list, hence
    // count + 1 values.
    ASSERT_EQ(sheet.values(numbered(count, "c#, ") + "c0"), values_t(count + 1, edit));
  }
}

}  // namespace
}  // namespace tamrel
