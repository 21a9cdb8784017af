/*
 * The tests open layouts that pull in another by layout_script, which finds the included one among
 * the resources that Serving puts into the view's options. As the included layout can name itself,
 * a short script is enough to reach the limits on depth and on the number of inclusions. Further
 * tests cover names, cells, errors and how often the view is measured. The last one leaves
 * TestView out and calls the manager directly.
 */
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/view/UI_LumoManager.h>
#include <tests/support/ErrorText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/view/TestView.h>
#include <tests/view/Probe.h>

#include <functional>
#include <sstream>
#include <stdexcept>

namespace test_support {
namespace {

// The script is the body of a layout served under the name "part", so it brings its own `view`
// and, if it needs cells, its own `interface:`.
ViewOptions Serving(const std::string& script) {
  return {.resources = {{"part", "layout part {" + script + "}"}}};
}

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// The layoutId goes into the prefix without its fraction: 2.9 gives "part2_" and -2.9 gives
// "part-2_". A title among the parameters hides the constant of the outer layout, which is seen
// where none is given. An inclusion that no resource answers adds nothing, and the button after it
// still stands below the others.
TEST(LayoutScript, IncludesALayoutWithItsOwnParametersAndPrefix) {
  TestView view("", R"(constant: title: "Outer"; view dialog(placement: @place_column) {
      layout_script(identifier: "part", layoutId: 2.9, title: "First");
      layout_script(identifier: "part", layoutId: -2.9);
      layout_script(identifier: "absent");
      button(identifier: "after"); })",
                Serving("view button(identifier: 'b', name: title, horizontal: align_left);"));

  EXPECT_EQ(view.Control<qelui::controls::UI_TextButton>("part2_b").GetText(), u"First");
  EXPECT_EQ(view.Control<qelui::controls::UI_TextButton>("part-2_b").GetText(), u"Outer");
  EXPECT_LT(view.Frame("part2_b").y, view.Frame("part-2_b").y);
  EXPECT_LT(view.Frame("part-2_b").y, view.Frame("after").y);
}

// The cell `on` is declared only by the included layout, yet the test reads it from the view's own
// sheet. Without a layoutId the prefix is just "part_".
TEST(LayoutScript, ItsCellsJoinTheLayoutSheet) {
  TestView view("", "layout_script(identifier: 'part');",
                Serving("interface: on: false; view checkbox(identifier: 'box', bind: @on);"));
  view.Click("part_box");
  EXPECT_EQ(view.Cell("on"), true);
}

TEST(LayoutScript, AnErrorShowsTheIncludedLine) {
  // The name `nowhere` has no declaration, so the fault lies in the included text and not in the
  // line that includes it.
  const std::string error = ErrorOfOpening("", "layout_script(identifier: 'part');",
                                           Serving("view button(name: nowhere);"));
  EXPECT_TRUE(Contains(error, "view button(name: nowhere);")) << error;
}

TEST(LayoutScript, NestsSixtyFourDeep) {
  // The outer inclusion has `left` at the given depth and each further one has 1 less, until the
  // condition fails at 1. A depth of 64 thus makes 64 inclusions, one within the other, and 65
  // makes one too many.
  const auto errorAtDepth = [](int depth) {
    return ErrorOfOpening(
        "", "layout_script(identifier: 'part', left: " + std::to_string(depth) + ");",
        Serving("view layout_script(identifier: 'part', left: left - 1, condition: left > 1);"));
  };
  EXPECT_TRUE(Contains(errorAtDepth(65), "layout_script: nesting too deep."));
  EXPECT_EQ(errorAtDepth(64), "");
}

TEST(LayoutScript, ADeepLayoutThatIncludesItselfDoesNotExhaustTheStack) {
  // Each inclusion adds 250 containers to the nesting, so counting inclusions alone would allow 64
  // times 250 levels. The second container is layout_script itself, used with children.
  for (const std::string container : {"subview() {", "layout_script() {"}) {
    std::string script = "view ";
    for (int level = 0; level < 250; ++level) {
      script += container;
    }
    script += "layout_script(identifier: 'part');" + std::string(250, '}');
    EXPECT_TRUE(Contains(ErrorOfOpening("", "layout_script(identifier: 'part');", Serving(script)),
                         "too deep"));
  }
}

TEST(LayoutScript, AViewIncludesAThousandLayoutsInAll) {
  // The part includes itself twice while `left` is above 0, so that it makes 2^(left + 1) - 1.
  const std::string twice =
      "layout_script(identifier: 'part', left: left - 1, condition: left > 0);";
  const auto including = [&](const std::string& layout) {
    return ErrorOfOpening("", layout, Serving("view column() {" + twice + twice + "}"));
  };
  // 2^9 - 1 makes 511 inclusions, which is within the limit. Two such calls make 1022 and exceed
  // it, though neither does alone.
  EXPECT_EQ(including("layout_script(identifier: 'part', left: 8);"), "");
  // From 40 the count would be 2^41 - 1, so the error can only come in time if the inclusions stop
  // at the limit. The depth stays at 41, below the limit on nesting, so that the other error does
  // not come first.
  for (const std::string layout :
       {"layout_script(identifier: 'part', left: 8); layout_script(identifier: 'part', left: 8);",
        "layout_script(identifier: 'part', left: 40);"}) {
    EXPECT_TRUE(Contains(including(layout), "layout_script: too many inclusions.\n")) << layout;
    // A view that failed while it was being built must not stay with the manager.
    EXPECT_EQ(qelvesklumo::UI_LumoManager::Instance()->GetViewCount(), 0U);
  }
}

TEST(LayoutScript, NineHundredAndNinetyNineInclusionsOpenWithoutLayingTheViewOutForEach) {
  std::string part;
  for (int box = 0; box < 20; ++box) {
    part += "checkbox(identifier: 'box" + std::to_string(box) + "', name: 'Box');";
  }
  std::string layout = "probe();";
  // The running layoutId keeps the names apart, from "part0_box0" to "part998_box19".
  for (int inclusion = 0; inclusion < 999; ++inclusion) {
    layout += "layout_script(identifier: 'part', layoutId: " + std::to_string(inclusion) + ");";
  }
  ViewOptions options = Serving("view column() {" + part + "}");
  int measured = 0;
  options.configure = [&](qelvesklumo::UI_Lumo& host) {
    // The comparison counts as 1 or 0, so only the measuring of the probe is added up.
    qelvesklumo::Probe::Install(host,
                                [&](std::string_view moment) { measured += moment == "measure"; });
  };
  // Made before the view, since the report comes when the view opens: 19980 boxes in one column
  // are taller than a window can be.
  const ExpectedReports tooLargeForAWindow{"larger than a window can be"};
  TestView view("", layout, options);
  EXPECT_LT(view.Frame("part0_box0").y, view.Frame("part998_box19").y);
  EXPECT_LE(measured, 3);
}

// The checkbox takes its name from a cell that only the laying out of the included switcher
// changes. It reads 'Written' only if that pass comes before the name is evaluated.
TEST(LayoutScript, ALayoutThatIncludesIsLaidOutBeforeAnExpressionReadsACell) {
  // A mode switcher that is laid out writes how much room it lacks into the layout sheet.
  TestView view("", R"(layout_script(identifier: 'part');
                       checkbox(identifier: 'after', name: short != 0 ? 'Written' : 'Unwritten');)",
                Serving("interface: short: 0; view mode_switcher(items: [{name: 'A', value: 0}], "
                        "bind_user_preferred_width_shortage: @short);"));
  EXPECT_NE(view.Cell("short").cast<double>(), 0);
  EXPECT_EQ(view.Control<qelui::controls::UI_Checkbox>("after").GetText(), u"Written");
}

// The last two arguments of CreateView are empty, and calling an empty std::function throws
// std::bad_function_call. That class is no runtime_error, so the error caught here is a restated
// one, which must keep the text and add the line of the widget.
TEST(LayoutScript, WithoutAHostThereIsNoOneToAskForTheLayout) {
  auto& manager = *qelvesklumo::UI_LumoManager::Instance();
  std::istringstream layout(LayoutScript("layout_script(identifier: 'part');"));
  const std::string error =
      ErrorText<std::runtime_error>([&] { manager.CreateView(u"hostless", layout, {}, {}); });
  EXPECT_TRUE(Contains(error, std::bad_function_call().what())) << error;
  EXPECT_TRUE(Contains(error, "layout_script(identifier: 'part');")) << error;
  EXPECT_EQ(manager.GetViewCount(), 0U);
}

}  // namespace
}  // namespace test_support
