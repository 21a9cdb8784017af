/*
 * Builds sheets from short scripts and checks what each declaration leaves behind: the roles and
 * values of new cells, the text and line of an error, and the state after a refusal. test_sheet_t
 * takes the first script in its constructor and later ones through declare(). The tests of the
 * limit depend on how places are counted: an interface cell takes two, while a constant, input,
 * logic or output cell takes one.
 */
#include <qelvesklumo/library/expression/located_error.hpp>
#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

namespace tamrel {
namespace {

TEST(SheetErrors, EveryFaultOfAScriptCanShowItsLine) {
  // Each script has its fault on the second line, so one line number fits all cases. In the last,
  // 512 interface cells at two places each fill all 1,024, and `last` no longer fits.
  const std::pair<std::string, std::string> cases[] = {
      {"invariant:\nrule <== 1;", "bad_cast: double -> bool"},
      {"interface: a; b; logic:\nwhen (0) relate { a <== b; b <== a; }",
       "bad_cast: double -> bool"},
      {"interface: a; b; c: 1; logic: relate { c <== a;\na, b <== c; }",
       "bad_cast: double -> vector"},
      {"interface: a;\na;", "cell named 'a'already exists."},
      {"input: a;\na;", "cell named 'a'already exists."},
      {"external:\na;", "call to empty boost::function"},
      {"interface: " + numbered(512, "a#; ") + "\nlast;", "bitset set argument out of range"},
  };
  for (const auto& [sections, message] : cases) {
    try {
      const test_sheet_t sheet(sections);
      // Reached only if the constructor accepts the script. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << message;
    } catch (const std::exception& error) {
      const std::string text = format_script_error(error);
      EXPECT_TRUE(text.starts_with(message)) << text;
      EXPECT_NE(text.find("File: test.vesk\nLine 00002: "), std::string::npos) << text;
    }
  }
}

TEST(SheetDeclaration, EachKindIsAnInputAnOutputBothOrNeither) {
  test_sheet_t sheet(
      "input: in; interface: both; output: out <== 1; invariant: rule <== true;"
      "constant: fixed : 1; logic: inner <== 1;");
  for (name_t name : {"in"_name, "both"_name, "out"_name, "rule"_name, "fixed"_name, "inner"_name,
                      "absent"_name}) {
    // An invariant counts as an output, constant and logic cells as neither. An undeclared name
    // answers false to both instead of throwing.
    EXPECT_EQ(sheet.has_input(name), name == "in"_name || name == "both"_name) << name;
    EXPECT_EQ(sheet.has_output(name),
              name == "both"_name || name == "out"_name || name == "rule"_name)
        << name;
  }
  EXPECT_EQ(sheet.values("in, both"), (values_t{{}, {}}));
}

TEST(SheetDeclaration, CellsMayBeAddedByValueAndAfterAnUpdate) {
  test_sheet_t sheet("interface: a : 1;");
  sheet.add_constant("k"_name, 10);
  sheet.add_interface("b"_name, 4);
  sheet.declare("logic: relate { a <== b + k; b <== a - k; }");
  EXPECT_TRUE(sheet["b"_name].empty());
  sheet.update();
  // b keeps its 4 and a follows as 4 + 10. Had a been kept instead, b would be 1 - 10 = -9.
  EXPECT_EQ(sheet.values("a, b"), (values_t{14, 4}));
}

TEST(SheetDeclaration, InitializersRunOnceAndSeeOnlyGivenValues) {
  test_sheet_t sheet(
      "input: i : 2; interface: a : i + 1 <== a * 100; own : [own]; constant: k : a + i;"
      "logic: inner <== 1; output: out <== 1;");
  sheet.edit("i"_name, 50);
  // k comes from the initializers, a = 2 + 1 and k = 3 + 2, not from `a * 100`, and editing i does
  // not run it again. own reads itself while still empty.
  EXPECT_EQ(sheet.values("k, own"), (values_t{5, array_t{any_regular_t()}}));

  // Each round declares n anew, so a refused declaration must leave that name unknown for the last
  // round.
  for (std::string name : {"inner", "out", "later", "n"}) {
    EXPECT_EQ(ErrorText<stream_error_t>([&] { sheet.declare("input: n : " + name + "; later;"); }),
              "Variable " + name + " not found.");
  }
}

TEST(SheetDeclaration, ARefusedCellLeavesNoTrace) {
  test_sheet_t sheet("constant: x : 1; interface: a : 2;");
  for (const char* duplicate : {"interface: x : 5;", "input: x;", "output: x <== 5;",
                                "invariant: x <== false;", "logic: x <== 5;", "constant: x : 5;"}) {
    EXPECT_EQ(ErrorText<stream_error_t>([&] { sheet.declare(duplicate); }),
              "cell named 'x'already exists.");
  }
  EXPECT_THROW(sheet.add_constant("x"_name, 5), std::logic_error);
  EXPECT_THROW(sheet.add_interface("x"_name, 5), std::logic_error);
  // The name y is free in both calls. It is the initializer that fails, first by adding a bool,
  // then by being empty.
  EXPECT_THROW(sheet.declare("interface: y : 1 + true;"), stream_error_t);
  EXPECT_THROW(sheet.add_constant("y"_name, {}, {}), stream_error_t);

  sheet.update();
  for (name_t name : {"x"_name, "y"_name}) {
    EXPECT_FALSE(sheet.has_input(name) || sheet.has_output(name)) << name;
  }
  EXPECT_EQ(sheet.get("x"_name), 1);
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"a"_name, 2}}));
  // x takes one place and a two, so 1,021 inputs fill the 1,024 exactly. A single place lost to a
  // refused cell would make this throw.
  EXPECT_NO_THROW(sheet.declare(numbered(1021, "input: i#;")));
}

TEST(SheetDeclaration, ARefusedClauseLeavesNoTrace) {
  test_sheet_t sheet("interface: a : 1; b : 2; output: out <== a;");
  // The clause is refused as a whole. If `a <== b` stayed in force a would become 2, and the last
  // relation would set b to 1.
  EXPECT_EQ(ErrorText<stream_error_t>(
                [&] { sheet.declare("logic: relate { zed <== 1; a <== b; b, out <== [1, 2]; }"); }),
            "interface cell out does not exist.");
  sheet.update();
  EXPECT_EQ(sheet.values("a, b"), (values_t{1, 2}));
}

TEST(SheetDeclaration, OnlyInputsMustLieAmongTheFirst1024Cells) {
  // The inputs take places 0 to 1,022 and the input side of `last` takes the final one, 1,023. Its
  // output side already lies beyond.
  test_sheet_t sheet(numbered(1023, "input: i#;") + "interface: last : 7;");
  for (const char* one_more : {"input: more;", "interface: more;"}) {
    EXPECT_EQ(ErrorText<std::out_of_range>([&] { sheet.declare(one_more); }),
              "bitset set argument out of range");
  }
  sheet.declare("output: more <== last + 1;");
  sheet.update();
  EXPECT_EQ(sheet.get("more"_name), 8);

  // Cells of every kind take a place among the first 1,024; the cells after them are not limited.
  for (const std::string& before : {numbered(1024, "constant: k# : #;"),
                                    numbered(1023, "logic: l# <== #;") + "output: o <== 1;"}) {
    test_sheet_t taken(before);
    EXPECT_EQ(ErrorText<std::out_of_range>([&] { taken.declare("input: late;"); }),
              "bitset set argument out of range");
  }
}

TEST(SheetDeclaration, CellsBeyondTheFirst1024AreFreeOfTheLimit) {
  test_sheet_t sheet("input: a : 2; interface: b : 3;" + numbered(1100, "logic: l# <== a + #;") +
                     "output: sum <== l1099 + b; rule <== b > 0; invariant: positive <== rule;");
  std::vector<dictionary_t> heard;
  sheet.monitor_contributing("sum"_name, {}, record(heard));
  sheet.edit("b"_name, 4);
  // a, an input cell, is not listed even though sum reads it through l1099.
  EXPECT_EQ(sheet.contributing(), (dictionary_t{{"b"_name, 4}}));
  EXPECT_EQ(sheet.contributing_to_cell("sum"_name), (dictionary_t{{"b"_name, 4}}));
  EXPECT_EQ(sheet.contributing_to_cell("positive"_name), (dictionary_t{{"b"_name, 4}}));
  EXPECT_EQ(heard.back(), (dictionary_t{{"b"_name, 4}}));
  EXPECT_EQ(sheet.get("sum"_name), 1101 + 4);
}

TEST(SheetDeclaration, ATakenInterfaceNameIsReportedWhereItHasAnExpression) {
  test_sheet_t sheet("interface: a;");
  for (const auto& [declaration, line] : {std::pair("a :\n 1;", 2), {"a :\n 1 <==\n a;", 3}}) {
    try {
      sheet.declare(std::string("interface: ") + declaration);
      ADD_FAILURE() << declaration;
    } catch (const stream_error_t& error) {
      EXPECT_EQ(error.positions().front().line_number_m, line);
    }
  }
}

}  // namespace
}  // namespace tamrel
