/*
 * Checks how a sheet turns formulas into values: when cells are calculated, what cycles and
 * overlong chains report, how functions hooked into the virtual machine may interfere, and what
 * reinitialize() runs again. After set(), calculated outputs keep their old values until update();
 * after edit(), results are read directly. get() calculates a cell that has no value yet, while []
 * shows only what is already there.
 */
#include <tests/support/AllocationCounter.h>
#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tamrel {
namespace {

const std::string cycle_detected = "cycle detected, consider using a relate { } clause.";

TEST(SheetEvaluation, ValuesMoveOnlyThroughUpdate) {
  test_sheet_t sheet("input: a : 1; output: b <== a * 2; logic: unread <== a * 3;");
  sheet.set("a"_name, 3);
  // b was calculated when the sheet was built and stays 2 until the next update. No output reads
  // `unread`, so [] finds it empty, while get() calculates it from the new a: 3 * 3 = 9.
  EXPECT_EQ(sheet.get("b"_name), 2);
  EXPECT_TRUE(sheet["unread"_name].empty());
  EXPECT_EQ(sheet.get("unread"_name), 9);
  sheet.update();
  EXPECT_EQ(sheet["b"_name], 6);
}

TEST(SheetEvaluation, CalculatesEachCellOncePerUpdate) {
  test_sheet_t sheet;
  int calls = 0;
  sheet.vm_m.set_array_function_lookup([&](name_t, const array_t&) { return ++calls; });
  sheet.declare("logic: shared <== count(); output: a <== shared + shared; b <== shared + a;");
  sheet.update();
  sheet.update();
  // The second update makes shared 2, so a is 2 + 2 and b is 2 + 4. Calling count() at every read
  // would give other numbers.
  EXPECT_EQ(sheet.values("a, b"), (values_t{4, 6}));
}

TEST(SheetEvaluation, OnlyALinkedInputFollowsItsOutput) {
  test_sheet_t sheet(
      "interface: limit : 5; linked : 9 <== min(linked, limit); unlink free : 9 <== min(free, "
      "limit);");
  sheet.edit("limit"_name, 100);
  // linked took over min(9, 5) = 5, so its 9 is gone when the limit rises. free still holds 9, and
  // min(9, 100) is 9.
  EXPECT_EQ(sheet.values("linked, free"), (values_t{5, 9}));
}

TEST(SheetEvaluation, NamesTheCellThatIsMissing) {
  test_sheet_t sheet("output: out <== 1;");
  using error_t = std::logic_error;
  EXPECT_EQ(ErrorText<error_t>([&] { sheet.set("out"_name, 1); }),
            "input cell out does not exist.");
  const dictionary_t unknown{{"z"_name, 1}};
  EXPECT_EQ(ErrorText<error_t>([&] { sheet.set(unknown); }), "input cell z does not exist.");
  EXPECT_EQ(ErrorText<error_t>([&] { sheet.get("z"_name); }), "variable z not found.");
  EXPECT_EQ(ErrorText<error_t>([&] { sheet["z"_name]; }), "variable z not found.");

  // Most layouts have no cells, and a misspelt word in one is no cycle.
  EXPECT_EQ(ErrorText<error_t>([] { sheet_t().get("z"_name); }), "variable z not found.");
}

TEST(SheetEvaluation, AnErrorListsEveryCellOnTheWayToIt) {
  // `missing` is looked up only when its branch is taken, so the sheet can be built while broken
  // is false.
  test_sheet_t sheet(
      "input: broken : false;\n"
      "logic: inner <== broken ? missing : 1;\n"
      "output: outer <== inner + 1;");
  try {
    sheet.edit("broken"_name, true);
    FAIL();
  } catch (const stream_error_t& error) {
    // The innermost cell comes first, then the one that reads it. Each column is where the cell's
    // expression begins, counted from 0: `logic: inner <== ` is 17 characters long.
    EXPECT_EQ(format_stream_error(error),
              "variable missing not found.\n"
              "File: test.vesk\n"
              "Line 00002: logic: inner <== broken ? missing : 1;\n"
              "char 00017: logic: inner <== ^^^\n"
              "File: test.vesk\n"
              "Line 00003: output: outer <== inner + 1;\n"
              "char 00018: output: outer <== ^^^\n");
  }
  sheet.edit("broken"_name, false);
  EXPECT_EQ(sheet.get("outer"_name), 2);
}

TEST(SheetEvaluation, ConditionsAndInvariantsMustBeBools) {
  EXPECT_THROW(test_sheet_t("invariant: rule <== 1;"), bad_cast);
  EXPECT_THROW(test_sheet_t("interface: a; b; logic: when (1) relate { a <== b; b <== a; }"),
               bad_cast);
}

TEST(SheetEvaluation, CyclesAndOverlongChainsAreErrors) {
  // Each cell adds 1 to the next and the last is 1, so c0 equals `length`. In the patterns, #
  // becomes the index, from 0, and $ the index after it.
  const auto chain = [](int length) {
    return "output: out <== c0; logic: " + numbered(length - 1, "c# <== true ? c$ + 1 : 0;") + "c" +
           std::to_string(length - 1) + " <== 1;";
  };
  EXPECT_EQ(test_sheet_t(chain(1024)).get("out"_name), 1024);

  const std::string too_deep = "cells read one another more than 1024 deep, without a cycle.";
  // No output reads these cells. Placed before or after a cycle, they must not change how it is
  // reported.
  const std::string many_cells = "logic: " + numbered(1100, "unread# <== #;");
  const std::pair<std::string, std::string> cases[] = {
      {chain(1025), too_deep},
      {chain(1100) + "output: other <== c1099;", too_deep},
      {"output: a <== b; b <== a;", cycle_detected},
      {"interface: a <== b; b <== a;", cycle_detected},
      {"output: a <== a;", cycle_detected},
      {many_cells + "output: a <== b; b <== a;", cycle_detected},
      {"interface: a <== b; b <== a;" + many_cells, cycle_detected},
  };
  for (const auto& [sections, message] : cases) {
    EXPECT_EQ(ErrorText<stream_error_t>([&] { test_sheet_t sheet(sections); }), message)
        << sections.substr(sections.size() - 40);
  }
}

TEST(SheetEvaluation, ALongChainOfDeepExpressionsIsAnError) {
  // 1,000 cells stay below the limit on chains, but each adds 20 nested conditionals. The nesting
  // error comes before c1000, which is not declared, is looked up.
  const std::string link = "c# <== " + numbered(20, "true ? ") + "c$" + numbered(20, " : 0") + ";";
  EXPECT_EQ(ErrorText<stream_error_t>(
                [&] { test_sheet_t("output: out <== c0; logic: " + numbered(1000, link)); }),
            "Expression nested too deeply.");
}

TEST(SheetEvaluation, ValuesCannotNestWithoutLimit) {
  test_sheet_t sheet("interface: a : 0 <== " + numbered(64, "[{k: ") + "a" + numbered(64, "}]") +
                     ";");
  // An update wraps a in 64 arrays and 64 dictionaries and stores the result back. Building the
  // sheet ran the first one, so seven more make 8 * 128 = 1,024 levels.
  for (int updates = 1; updates != 8; ++updates) {
    sheet.update();
  }
  EXPECT_EQ(ErrorText<stream_error_t>([&] { sheet.update(); }), "Expression nested too deeply.");
  EXPECT_NO_THROW(sheet.edit("a"_name, 0));
}

TEST(SheetEvaluation, ALookupMayAnswerForACellThatFails) {
  test_sheet_t sheet;
  sheet.vm_m.set_variable_lookup([&](name_t name) -> any_regular_t {
    try {
      return sheet.get(name);
    } catch (const std::exception&) {
      // out is still being calculated when a fails inside it. It must be able to go on with this
      // 0, giving 10 + 0.
      return 0;
    }
  });
  sheet.declare("interface: x : 10; logic: a <== 1 + (2 * true); output: out <== x + a;");
  sheet.update();
  EXPECT_EQ(sheet.get("out"_name), 10);
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"x"_name, 10}}));
}

// A formula knows the cells of its variables from its declaration on; what the lookup answers for a
// name still decides, and a cell declared after the formula is found too.
TEST(SheetEvaluation, TheLookupStillAnswersForTheVariablesOfAFormula) {
  test_sheet_t sheet;
  sheet.declare("interface: x : 1; output: out <== x + later;");
  sheet.declare("logic: later <== x * 10;");
  sheet.update();
  EXPECT_EQ(sheet.get("out"_name), 11);

  // The cell x still holds 1, but the answer 5 makes later 50 and out 55.
  sheet.vm_m.set_variable_lookup(
      [&](name_t name) { return name == "x"_name ? any_regular_t(5) : sheet.get(name); });
  sheet.update();
  EXPECT_EQ(sheet.get("out"_name), 55);
}

TEST(SheetEvaluation, SurvivesAHookThatDeclaresAndUpdates) {
  test_sheet_t sheet;
  bool done = false;
  sheet.vm_m.set_array_function_lookup([&](name_t, const array_t&) {
    // The flag is set before the nested declare and update, so a condition evaluated again in
    // there does not declare the same names twice.
    if (!std::exchange(done, true)) {
      sheet.declare(numbered(40, "interface: p# : #; q#; logic: relate { p# <== q#; q# <== p#; }"));
      sheet.update();
    }
    return false;
  });
  sheet.declare("interface: a : 1; b : 2; logic: when (meddle()) relate { a <== b; b <== a; }");
  sheet.update();
  // The false condition leaves a and b unrelated, and q39 gets 39 from p39 although both were
  // declared in the middle of an update.
  EXPECT_EQ(sheet.values("a, b, q39"), (values_t{1, 2, 39}));
}

TEST(SheetEvaluation, ReinitializesWhatDependsOnAChangedInputInOrder) {
  test_sheet_t sheet("input: i : 1; j : 1; interface: a : i * 2; b : a + 1; c : b + 1; other : j;");
  sheet.set("other"_name, 77);
  sheet.set("i"_name, 5);
  sheet.reinitialize();
  sheet.update();
  // i = 5 gives 10, 11 and 12. other keeps the 77 it was set to, since j did not change.
  EXPECT_EQ(sheet.values("a, b, c, other"), (values_t{10, 11, 12, 77}));

  sheet.set("a"_name, 0);
  sheet.reinitialize();
  sheet.update();
  // a is an interface cell, not an input, so setting it does not run b's initializer again: b
  // stays 11 instead of becoming 1.
  EXPECT_EQ(sheet.values("a, b"), (values_t{0, 11}));

  // Each reads the one declared before it, whatever the order of their names.
  test_sheet_t chain("input: i : 0; interface: c0 : i;" + numbered(40, "c$ : c# + 1;"));
  // As text, c10 sorts before c2, so initializing by name would read old values.
  chain.set("i"_name, 100);
  chain.reinitialize();
  chain.update();
  EXPECT_EQ(chain.values("c0, c17, c40"), (values_t{100, 117, 140}));
}

TEST(SheetEvaluation, ReinitializedCellsRankInTheOrderOfTheReport) {
  // An update reports b before a, so a is initialized last, ranks highest and is kept.
  for (const auto& [interfaces, kept] :
       {std::pair("a : p; b : p * 10;", 2), {"b : p * 10; a : p;", 20}}) {
    test_sheet_t sheet(std::string("input: p : 1; interface: ") + interfaces +
                       "logic: relate { a <== b; b <== a; } output: r <== [a, b];");
    // Both initializers run again, giving a = 2 and b = 20. The relation then overwrites whichever
    // ranks lower, so r holds one number twice.
    sheet.set("p"_name, 2);
    sheet.reinitialize();
    sheet.update();
    EXPECT_EQ(sheet.get("r"_name), (array_t{kept, kept})) << interfaces;
  }
}

TEST(SheetEvaluation, AnUpdateOfNumbersAllocatesNothing) {
  test_sheet_t sheet(
      "interface: x : 1; y; z; on : true; logic: when (on) relate { x <== y / 2; y <== x * 2; }"
      "invariant: small <== x < 5; output: " +
      numbered(100, "o# <== x > 3 ? y + # : z == empty;"));
  double last = 0;
  int calls = 0;
  sheet.monitor_value("y"_name, [&](const any_regular_t& y) { last = y.cast<double>(); });
  sheet.monitor_enabled("z"_name, {}, [&](bool) { ++calls; });
  sheet.monitor_invariant_dependent("y"_name, [&](bool) { ++calls; });

  // Created after the sheet and its monitors, so that the allocations of the setup are not
  // counted.
  const test_support::AllocationCounter allocations;
  // Going from 1 to 7 affects everything monitored: y becomes 14, the outputs read y instead of z,
  // and small no longer holds.
  sheet.edit("x"_name, 7);
  EXPECT_EQ(allocations.Count(), 0u);
  EXPECT_EQ(last, 14);
  EXPECT_EQ(calls, 4);
}

}  // namespace
}  // namespace tamrel
