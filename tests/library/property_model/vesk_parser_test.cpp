/*
 * Checks the parser by what it passes to its callbacks. One helper fills a callback suite with
 * functions that each turn a declaration into a line of text, parses, and returns the lines, so a
 * test can compare a whole sheet description at once. Errors pass through that helper to the
 * caller, which checks their message and position. The last test parses into a real sheet instead.
 */
#include <qelvesklumo/library/property_model/vesk_parser.hpp>

#include <tests/library/property_model/test_sheet.hpp>

#include <gtest/gtest.h>

#include <sstream>

namespace tamrel {
namespace {

using lines_t = std::vector<std::string>;

// One line for each declaration of `text`. An expression shows as the character at its position,
// so the texts below begin each with a distinct one; "-" stands for one that is absent.
lines_t declarations_of(const std::string& text) {
  const auto at = [&](const line_position_t& position) {
    // Offsets count from 1, hence the subtraction below, and a negative one marks an absent
    // expression.
    const std::streamoff offset = position.offset_m;
    return offset < 0 ? std::string(" -") : " " + text.substr(offset - 1, 1);
  };
  const auto show = [&](const line_position_t& position, const array_t& expression) {
    // The dots show that an expression arrived along with the position, as in "a 1..". An external
    // cell has a position alone and shows as "j j".
    return at(position) + (expression.empty() ? "" : "..");
  };
  const auto comments = [](const string_t& trail, const string_t& lead) {
    return (lead.empty() ? "" : " lead:" + lead.str()) +
           (trail.empty() ? "" : " trail:" + trail.str());
  };

  lines_t lines;
  vesk_callback_suite_t suite;
  suite.add_cell_proc_m = [&](auto type, name_t name, auto& position, auto& expression, auto& trail,
                              auto& lead) {
    // Indexed by the numeric value of the cell type, so the order must match that of the
    // enumerators; at() throws for a value beyond the table.
    const lines_t types{"input ", "output ", "constant ", "logic ", "invariant "};
    lines.push_back(types.at(static_cast<std::size_t>(type)) + name.c_str() +
                    show(position, expression) + comments(trail, lead));
  };
  suite.add_interface_proc_m = [&](name_t name, bool linked, auto& initializer_position,
                                   const auto& initializer, auto& position, const auto& expression,
                                   auto& trail, auto& lead) {
    // The initializer comes before the defining expression, so "c : 2 <== 3" gives "2.. 3.." and a
    // cell with neither gives "- -".
    lines.push_back(std::string(linked ? "interface " : "unlinked ") + name.c_str() +
                    show(initializer_position, initializer) + show(position, expression) +
                    comments(trail, lead));
  };
  suite.add_relation_proc_m = [&](auto& position, auto& condition, auto terms, auto& trail,
                                  auto& lead) {
    // Without a condition the position is that of the opening brace, which gives "relate {" with
    // no dots.
    lines.push_back("relate" + show(position, condition) + comments(trail, lead));
    for (const parsed_relation_t& term : terms) {
      std::string line = "term";
      for (name_t name : term.name_set_m) {
        line += std::string(" ") + name.c_str();
      }
      lines.push_back(line + show(term.position_m, term.expression_m) +
                      comments(term.trail_comment_m, term.lead_comment_m));
    }
  };
  suite.add_external_proc_m = [&](name_t name, auto& position, auto& trail, auto& lead) {
    lines.push_back(std::string("external ") + name.c_str() + at(position) + comments(trail, lead));
  };
  std::istringstream in(text);
  parse_vesk(in, {}, suite);
  return lines;
}

TEST(VeskParser, ReportsEveryDeclarationInTextOrder) {
  const std::string text = R"(/*header*/ sheet first {
    input: /*L*/ a : 1 + 1; //T
      b;
    interface: /*L*/ unlink c : 2 <== 3; //T
      d; e <== 4;
    output: /*L*/ f <== 5; //T
    constant: /*L*/ g : 6; //T
    logic: /*L*/ h <== 7; //T
      relate { /*L*/ c <== 8; //T
               d, e <== 9; }
      /*L*/ when (p) relate { c <== q; d <== r; e <== s; /*dropped*/ } //T
    invariant: /*L*/ i <== t; //T
    external: /*L*/ j; //T
    input: k; /*dropped*/
  } //footer
  sheet second { logic: interface: unlink input: l; })";
  // The comments marked dropped, the header and the footer are accepted but reach no callback.
  // Empty sections, such as logic in the second sheet, add no line, and the cells of both sheets
  // form one list.
  EXPECT_EQ(declarations_of(text),
            (lines_t{"input a 1.. lead:L trail:T", "input b -", "unlinked c 2.. 3.. lead:L trail:T",
                     "interface d - -", "interface e - 4..", "output f 5.. lead:L trail:T",
                     "constant g 6.. lead:L trail:T", "logic h 7.. lead:L trail:T", "relate {",
                     "term c 8.. lead:L trail:T", "term d e 9..", "relate p.. lead:L trail:T",
                     "term c q..", "term d r..", "term e s..", "invariant i t.. lead:L trail:T",
                     "external j j lead:L trail:T", "input k -", "input l -"}));
  EXPECT_EQ(declarations_of(""), lines_t{});
  EXPECT_EQ(declarations_of("/* nothing yet */"), lines_t{});
}

TEST(VeskParser, SaysWhatIsWrongAndWhere) {
  // Each text is split where the error must be reported, so the expected offset is the length of
  // `before` plus 1: for "sheet " that is 7, the brace. In the "Expected ..., Found ..." cases the
  // position lies behind the token that was found, so `before` includes that token.
  const struct {
    std::string before, after, message;
  } cases[] = {
      {"sheet ", "{ }", "sheet name identifier expected"},
      {"sheet s { output: a", "; }", "define_expression required"},
      {"sheet s { logic: a ", ": 1; }", "define_expression required"},
      {"sheet s { constant: k", "; }", "initializer required"},
      {"sheet s { input: a : ", "; }", "Expression required."},
      {"sheet s { logic: when (a) ", "b <== 1; }", "relate required"},
      {"sheet s { logic: relate { a <== b; ", "} }", "minimum two relate_expression required"},
      {"sheet s { logic: relate { a, ", "<== b; } }", "identifier required"},
      {"sheet s { logic: relate { a, b", "; } }", "define_expression required"},
      {"sheet s { input a", "; }", R"(Expected "colon", Found "identifier")"},
      {"sheet s { input: when", "; }", R"(Expected "close_brace", Found "keyword")"},
      {"sheet s { input: a; //1\n//2\n", "}", R"(Expected "close_brace", Found "trail_comment")"},
      {"// note\n", "sheet s { }", R"(Expected "eof", Found "trail_comment")"},
  };
  for (const auto& [before, after, message] : cases) {
    SCOPED_TRACE(before + after);
    try {
      declarations_of(before + after);
      ADD_FAILURE();
    } catch (const stream_error_t& error) {
      EXPECT_EQ(error.what(), message);
      EXPECT_EQ(std::streamoff(error.positions().at(0).offset_m), std::ssize(before) + 1);
    }
  }
}

TEST(VeskParser, ASheetRefusesExternalCellsAndKeepsWhatCameBefore) {
  // An external section is accepted as long as it declares no cell.
  test_sheet_t sheet("external:");
  EXPECT_EQ(ErrorText<std::exception>([&] { sheet.declare("input: a; external: b; input: c;"); }),
            "call to empty boost::function");
  // Callbacks run while the text is being read and nothing is rolled back: a was added before b
  // failed, and c was never reached.
  EXPECT_TRUE(sheet.has_input("a"_name));
  EXPECT_FALSE(sheet.has_input("c"_name));
}

}  // namespace
}  // namespace tamrel
