/*
 * Feeds layout scripts to the parser and checks the calls that reach the callback suite, the line
 * where parsing stops, and the text and lines of errors. transcript_t puts recording callbacks in
 * the suite, so its tests see the parser with no engine behind it. error_of goes through
 * scripted_layout_t instead, which also brings out errors raised while views are built. The
 * LayoutCallbackSuite tests turn to how names in a script find their values and what parameters a
 * view accepts.
 */
#include <qelvesklumo/library/layout/lumo_parser.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <tests/library/layout/scripted_layout.hpp>
#include <tests/support/expressions.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tamrel {
namespace {

using test_support::layout_of;
using test_support::scripted_layout_t;

// Parses with a suite that writes down each call. A view's handle is its widget name.
struct transcript_t {
  explicit transcript_t(const std::string& script) {
    lumo_callback_suite_t suite;
    // The callback gets trail before lead, while note takes lead first. The any_cast holds because
    // a parent is either the std::string "root" passed below or a name returned from here.
    suite.add_view_proc_m = [this](const boost::any& parent, const line_position_t&, name_t name,
                                   const array_t&, const string_t& trail, const string_t& lead) {
      note(boost::any_cast<std::string>(parent) + "/" + name.c_str(), lead, trail);
      return boost::any(std::string(name.view()));
    };
    suite.add_cell_proc_m = [this](auto type, name_t name, auto&, auto&, auto& trail, auto& lead) {
      const bool constant = type == lumo_callback_suite_t::cell_type_t::constant;
      note(std::string(constant ? "constant " : "logic ") + name.c_str(), lead, trail);
    };
    suite.add_interface_proc_m = [this](name_t name, bool linked, auto&&...) {
      calls.push_back(std::string(linked ? "linked " : "unlinked ") + name.c_str());
    };
    suite.add_relation_proc_m = [this](auto&, auto&, auto terms, auto&&...) {
      calls.push_back("relate " + std::to_string(terms.size()));
    };
    suite.finalize_sheet_proc_m = [this] { calls.push_back("finalize"); };

    std::istringstream in(script);
    end = parse_lumo(in, line_position_t("script"), std::string("root"), suite);
  }

  // Adds no separator: the blank before a comment in the transcript is the one that the script has
  // after its opening sign, as in "constant c" + " before" + " after".
  void note(const std::string& call, const string_t& lead, const string_t& trail) {
    calls.push_back(call + lead.c_str() + trail.c_str());
  }

  std::vector<std::string> calls;
  line_position_t end;
};

// The message of the script's error, then the line of each of its positions.
std::string error_of(const std::string& script) {
  // Only stream_error_t becomes text; another exception passes through to the test. A script
  // without errors gives an empty string.
  try {
    scripted_layout_t layout(script);
  } catch (const stream_error_t& error) {
    std::string text = error.what();
    for (const line_position_t& position : error.positions()) {
      text += " @" + std::to_string(position.line_number_m);
    }
    return text;
  }
  return "";
}

// Each row opens on a line of its own, so the row at depth n is on line n and an error's line
// tells the depth.
std::string nested_rows(int levels) {
  return layout_of(test_support::repeated("row() {\n", levels) + std::string(levels, '}'));
}

TEST(LumoParser, ReportsCellsThenViewsInTextOrder) {
  const transcript_t transcript(R"(/* head */ layout sample {
    interface: a : 1; unlink b;
    logic:
    constant: /* before*/ c : 2; // after
    logic: d <== c; relate { a <== b; b <== a; }
    interface: input;
    view /* outer*/ dialog(name: "x") // open
    {
      row() { one(); /* second*/ two(); // done
      }
      column() { /* dropped */ }
    }
  })");
  // The comments "head" and "dropped" are attached to no cell or view and appear nowhere.
  // "finalize" comes once, after the last cell and before the first view.
  const std::vector<std::string> expected = {"linked a",
                                             "unlinked b",
                                             "constant c before after",
                                             "logic d",
                                             "relate 2",
                                             "linked input",
                                             "finalize",
                                             "root/dialog outer open",
                                             "dialog/row",
                                             "row/one",
                                             "row/two second done",
                                             "dialog/column"};
  EXPECT_EQ(transcript.calls, expected);
}

TEST(LumoParser, StopsAtWhateverFollowsTheLayout) {
  for (const char* rest : {"layout next {", "# no token", "'unclosed"}) {
    const transcript_t transcript(layout_of("a();") + " // trail\n\n" + rest);
    EXPECT_EQ(transcript.end.line_number_m, 3) << rest;
  }
}

TEST(LumoParser, MalformedTextIsReportedWithItsLine) {
  // Where a script has a line break, the fault lies after it, so @2 shows that the position is not
  // simply that of the layout's start.
  const std::pair<const char*, const char*> cases[] = {
      {"sheet s {}", "layout specifier required @1"},
      {"layout\nview {}", "Expected \"identifier\", Found \"keyword\" @2"},
      {"layout s { view\n}", "view definition required @2"},
      {"layout s { constant: a\n; }", "initializer required @2"},
      {"layout s { view a()\n}", "Expected \"open_brace\", Found \"close_brace\" @2"},
      {"layout s { view a();\nb(); }", "Expected \"close_brace\", Found \"identifier\" @2"},
      {"layout s { view a() {\n}", "Expected \"close_brace\", Found \"eof\" @2"},
  };
  for (const auto& [script, error] : cases) {
    EXPECT_EQ(error_of(script), error);
  }
}

TEST(LumoParser, ErrorOfAViewGainsOnlyThatViewsPosition) {
  EXPECT_EQ(error_of(layout_of("row() {\n column() {\n a(\n margin: []); } }")),
            "Not enough elements in margin array. @3");

  lumo_callback_suite_t suite;
  suite.add_view_proc_m = [](auto&&...) -> boost::any {
    throw stream_error_t("inner", line_position_t("included"));
  };
  std::istringstream in(layout_of("a();"));
  try {
    parse_lumo(in, line_position_t("script"), {}, suite);
    ADD_FAILURE();
  } catch (const stream_error_t& error) {
    // The position that the error came with stays first, and the parser's own follows it.
    ASSERT_EQ(error.positions().size(), 2u);
    EXPECT_EQ(error.positions()[0].file_path_m, "included"_name);
    EXPECT_EQ(error.positions()[1].file_path_m, "script"_name);
  }
}

TEST(LumoParser, ViewsNestAtMost256Deep) {
  EXPECT_EQ(error_of(nested_rows(256)), "");
  EXPECT_EQ(error_of(nested_rows(257)), "Views nested too deeply. @257");
}

TEST(LayoutCallbackSuite, ViewsSeeTheUpdatedSheetAndTheLayoutConstants) {
  scripted_layout_t layout(R"(layout sample {
    constant: side : align_right;
    interface: height; width : 40;
    logic: half <== width / 2;
           relate { height <== width / 4; width <== height * 4; }
    view column(size: [width, 0]) { a(size: [half, height], horizontal: side); } })");

  // Width 40 gives height 40 / 4 = 10 and half 40 / 2 = 20. Since a is aligned right in the
  // column, its left edge is at 40 - 20 = 20.
  EXPECT_EQ(layout.engine().evaluate(), std::pair(40, 10));
  EXPECT_EQ(layout["a"].placed_m.left(), 20);
  EXPECT_NE(error_of(layout_of("a(horizontal: align_lefty);")), "");
}

TEST(LayoutCallbackSuite, ConstantsNameThemselvesAndOtherNamesAreCells) {
  sheet_t sheet;
  // One name is a prefix of built-in constants and the other extends one, so a lookup that
  // compared less than whole names would miss these cells.
  sheet.add_constant("align"_name, any_regular_t(1.0));
  sheet.add_constant("align_lefty"_name, any_regular_t(2.0));
  sheet.update();

  for (const char* text :
       {"align_bottom", "align_center", "align_fill", "align_left", "align_proportional",
        "align_right", "align_top", "place_column", "place_overlay", "place_row"}) {
    const name_t name(std::string_view{text});
    EXPECT_EQ(lumo_variable_lookup(sheet, name), any_regular_t(name)) << text;
  }
  EXPECT_EQ(lumo_variable_lookup(sheet, "align"_name), any_regular_t(1.0));
  EXPECT_EQ(lumo_variable_lookup(sheet, "align_lefty"_name), any_regular_t(2.0));
}

TEST(LayoutCallbackSuite, ParametersMustBeADictionary) {
  sheet_t sheet;
  const lumo_callback_suite_t suite = make_layout_callback_suite({}, sheet, sheet.vm_m);
  EXPECT_THROW(suite.add_view_proc_m({}, {}, "a"_name, array_t{1.0}, {}, {}), bad_cast);
}

}  // namespace
}  // namespace tamrel
