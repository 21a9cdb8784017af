/*
 * The tests open small layouts written in the view's own script, mostly through TestView, and
 * compare the frames of the resulting controls with one another, so that no test rests on fixed
 * screen coordinates. Where a layout must fail, the text of the exception is examined instead. The
 * last test also changes a setting that holds for the whole program, and has to undo it before it
 * ends.
 */
#include <qelui/ui/CustomSettings.h>
#include <qelvesklumo/view/Preferences.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace test_support;

// With `reverse` the overlay, written second, stands at the left, so that 'top' begins 7 to the
// right of it. The children of the overlay share one frame. The last check shows that a column and
// an overlay add no node of their own: controls from both have the same parent.
TEST(LayoutOnly, RowsColumnsAndOverlaysArrangeTheirChildren) {
  const TestView view("", R"(
      row(reverse: true, spacing: 7) {
        column(spacing: 5) { checkbox(identifier: "top"); checkbox(identifier: "bottom"); }
        overlay() { checkbox(identifier: "under"); checkbox(identifier: "over"); }
      })");
  EXPECT_EQ(view.Frame("under"), view.Frame("over"));
  EXPECT_EQ(view.Frame("top").x, view.Frame("over").Right() + 7);
  EXPECT_EQ(view.Frame("bottom").y, view.Frame("top").Bottom() + 5);
  EXPECT_EQ(view.Control("top").UI_GetParentNode(), view.Control("over").UI_GetParentNode());
}

// The consumer stands in the second row where the first checkbox stands in the row above, which
// brings 'below' under 'second'. The count may have a fraction.
TEST(LayoutOnly, AGuideConsumerLetsAWidgetAlignWithALaterColumn) {
  const TestView view("", R"(
      row() { checkbox(label: "First:"); checkbox(identifier: "second", label: "Second:"); }
      row() { guide_consumer(consume_horizontal: 1.9); checkbox(identifier: "below"); })");
  EXPECT_EQ(view.Frame("below").x, view.Frame("second").x);

  // A count far beyond the guides of any row is no error either: the view opens.
  EXPECT_EQ(ErrorOfOpening("", "guide_consumer(consume_vertical: 2000000000);"), "");
}

// A negative count fails the view with a length error, which the host gets as it is; its text
// shows the widget's line. Other errors of measuring are restated at the widget.
TEST(LayoutOnly, ANegativeGuideCountFailsTheViewWithALengthError) {
  for (const std::string_view count : {"consume_horizontal: -1", "consume_vertical: -2.5"}) {
    // The line break puts the consumer on the second line of the layout, which is the number that
    // the error has to show.
    const std::string layout =
        "layout l { view dialog() {\nguide_consumer(" + std::string(count) + ");\n} }";
    try {
      const TestView view("", layout);
      // Reached only if the constructor did not throw. It notes the failure and lets the loop go
      // on to the next count.
      ADD_FAILURE() << "It opened.";
    } catch (const std::length_error& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("a count of guides is negative."), std::string::npos) << text;
      EXPECT_NE(text.find("Line 00002: guide_consumer(" + std::string(count) + ");"),
                std::string::npos)
          << text;
    }
  }
}

// Every kind of container, with a control in it, in both skin generations.
TEST(Containers, StayPutWhenLaidOutAgain) {
  // The header is itself a layout in a string in double quotes, hence the single quotes around the
  // names within it.
  constexpr auto kLayout = R"lumo(
      group(identifier: 'group', name: 'Paper', header: "checkbox(identifier: 'header', name: 'On')") {
        row() { static_text(identifier: 'text', name: 'Inside'); separator(identifier: 'line',
                orientation: @vertical, minLength: 20); placeholder(width: 30, height: 20); }
      }
      tab_group(identifier: 'tabs', bind: @page, items: [{name: 'A', value: 1}, {name: 'B', value: 2}]) {
        panel(identifier: 'a', value: 1) { checkbox(identifier: 'inA', name: 'In A'); }
        panel(identifier: 'b', value: 2) { checkbox(identifier: 'inB', name: 'In B'); }
      }
      accordion_view(identifier: 'accordion') {
        accordion_section(identifier: 'section', name: 'S', open: true) { checkbox(name: 'In S'); }
      }
      arrangement(identifier: 'flow', arrangementType: 'row') { checkbox(identifier: 'inFlow'); }
      subview(identifier: 'panel', width: 80, height: 30) { checkbox(identifier: 'inPanel'); }
      flyout_subview(identifier: 'more');
      ok_cancel_row();)lumo";
  // The layout names no 'okButton': that control comes from ok_cancel_row.
  constexpr const char* kControls[] = {"group",  "header", "text",      "line",    "tabs",
                                       "a",      "inA",    "accordion", "section", "flow",
                                       "inFlow", "panel",  "inPanel",   "more",    "okButton"};
  for (const int generation : {6, 7}) {
    TestView view("interface: page: 1;", kLayout, {.skinGeneration = generation});
    std::vector<qelui::RectI32> before;
    for (const char* control : kControls)
      before.push_back(view.Frame(control));
    // Lays out the same view a second time. The frames were copied before, so a container that
    // adds its margin again or grows by a pixel shows up as a difference.
    view.Holder().Evaluate();
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
      EXPECT_EQ(view.Frame(kControls[i]), before[i]) << kControls[i] << " in " << generation;
    }
  }
}

// Without the design-system policy, only the host's preference has rows follow the layout theme.
TEST(LayoutOnly, ARowFollowsTheThemeUnderThePolicyOrByTheHostsPreference) {
  // Each call opens a new view, so that it meets the settings of that moment. The spacing is a
  // bare name and not a number of pixels.
  const auto gap = [](bool vantorPolicy) {
    const TestView view("", R"(
        row(spacing: @unrelated_spacing) { checkbox(identifier: "a"); checkbox(identifier: "b"); })",
                        {.vantorPolicy = vantorPolicy});
    return view.Frame("b").x - view.Frame("a").Right();
  };
  // Both gaps are measured before the settings manager is installed, as they are what the later
  // gaps are held against.
  const int unthemed = gap(false);
  const int themed = gap(true);
  // Were the two gaps alike, the comparisons below could not tell which one the row followed.
  EXPECT_NE(unthemed, themed);

  const auto settings = std::make_shared<qelui::ui::CustomSettingsManager>();
  qelui::ui::SetCustomSettingsManager(settings);
  settings->SetValue(qelvesklumo::APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS, true);
  EXPECT_EQ(gap(false), themed);
  settings->SetValue(qelvesklumo::APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS, false);
  EXPECT_EQ(gap(false), unthemed);
  // The manager belongs to the whole program, so it is taken out again for the tests that follow.
  // The checks above are EXPECTs, which do not leave the test, so a failed one still gets here.
  qelui::ui::SetCustomSettingsManager(nullptr);
}

}  // namespace
