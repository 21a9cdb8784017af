/*
 * Opens group layouts and checks where the box puts its title, its header and its content. The
 * tests splice parameters into one common group text and measure the children in the coordinates
 * of the box. Several run with skin generation 6 and with 7, because the two place a header
 * differently: the older one aligns it between the margins, the newer one puts it in the corner. A
 * header is itself an expression, passed as a string and turned into a single widget when the view
 * opens.
 */
#include <qelui/controls/UI_OutlineBox.h>
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <boost/algorithm/string/replace.hpp>

#include <memory>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::RectI32;
using qelui::controls::OutlineBoxEnclosureFormat;
using qelui::controls::UI_OutlineBox;

const ViewOptions kClassic{.skinGeneration = 6};
// Without frames the content starts at 10, 10 and the group around the panel of 200 by 40 measures
// 220 by 60.
constexpr int kThemeMargin = 10;

// A group called "group" around a 200 by 40 panel called "content".
std::string Group(const std::string& parameters) {
  // The parameters follow a comma, so they must not be empty. A test with nothing to set passes
  // "reverse: false".
  return "group(identifier: 'group', " + parameters +
         ") { panel(identifier: 'content', width: 200, height: 40); }";
}

// Where a control is within the group.
RectI32 InGroup(const TestView& view, std::string_view identifier) {
  // The rectangle is relative to the control's parent, so this holds for direct children of the
  // group.
  return view.Control(identifier).UI_GetLocalRect(/*inParent=*/true);
}

std::vector<std::u16string> VisibleTitles(const TestView& view) {
  const auto& box = view.Control<UI_OutlineBox>("group");
  std::vector<std::u16string> titles;
  // A title can be drawn by the box itself or be a display text among its children. Both are
  // collected, so a title shown twice gives two entries and fails the test.
  if (box.DrawsSectionLabel()) titles.push_back(box.GetSectionLabel());
  for (const auto& child : box.Children()) {
    const auto* text = dynamic_cast<const controls::UI_DisplayText*>(child.get());
    // A text with an empty rectangle shows nothing and doesn't count as a title.
    if (text && !text->UI_GetLocalRectF(false).IsEmpty()) {
      titles.push_back(text->GetValueText().GetValue());
    }
  }
  return titles;
}

TEST(Group, ShowsItsTitleOnceAndFollowsACellInEitherGeneration) {
  for (const int generation : {6, 7}) {
    TestView view("interface: title: 'Paper';", Group("name: @title"),
                  {.skinGeneration = generation});
    EXPECT_EQ(VisibleTitles(view), std::vector<std::u16string>{u"Paper"});
    EXPECT_GT(InGroup(view, "content").y, kThemeMargin + 10);

    const int width = view.Frame("group").width;
    view.Set("title", std::string(60, 'm'));
    EXPECT_EQ(VisibleTitles(view), std::vector{std::u16string(60, u'm')});
    EXPECT_GT(view.Frame("group").width, width);
  }
}

TEST(Group, FramesAddToTheMarginsButABottomFrameNeedsATopFrame) {
  // Each rectangle holds the shift of the content in x and y, then the growth of the group in
  // width and height. In the second case 4.9 is cut to 4, so the width grows by 3 + 4 = 7 to 227
  // and the height by 12 + 5 = 17 to 77.
  const std::pair<const char*, RectI32> cases[] = {
      {"reverse: false", {0, 0, 0, 0}},
      {"leftFrame: 3, rightFrame: 4.9, topFrame: 12, bottomFrame: 5", {3, 12, 7, 17}},
      {"bottomFrame: 5", {0, 0, 0, 0}},
  };
  for (const auto& [parameters, added] : cases) {
    const TestView view("", Group(parameters));
    const RectI32 content = InGroup(view, "content");
    EXPECT_EQ(content.x, kThemeMargin + added.x) << parameters;
    EXPECT_EQ(content.y, kThemeMargin + added.y) << parameters;
    EXPECT_EQ(view.Frame("group").width, 200 + 2 * kThemeMargin + added.width) << parameters;
    EXPECT_EQ(view.Frame("group").height, 40 + 2 * kThemeMargin + added.height) << parameters;
  }
}

TEST(Group, ADividerFillsItsColumnAndHasOnlyATopMargin) {
  const std::string layout = "panel(identifier: 'wide', width: 300);" + Group("reverse: false");
  const TestView view("", layout, {.vantorPolicy = true});
  EXPECT_EQ(view.Control<UI_OutlineBox>("group").GetEnclosureFormat(),
            OutlineBoxEnclosureFormat::kDivider);
  EXPECT_EQ(view.Frame("group").width, view.Frame("wide").width);
  // The content is stretched from 200 to the full 300 of the column and starts at x 0, so there is
  // no margin at either side, only the 10 above.
  EXPECT_EQ(InGroup(view, "content"), (RectI32{0, 10, 300, 40}));
}

TEST(Group, OlderSkinsIgnoreDividerMode) {
  const TestView view("", Group("dividerMode: true"), kClassic);
  EXPECT_EQ(view.Control<UI_OutlineBox>("group").GetEnclosureFormat(),
            OutlineBoxEnclosureFormat::kFrame);
}

// The layout engine may refuse such a view, and no window could show it. This fails by a report, or
// under the sanitizers.
TEST(Group, SurvivesExtremeNumbers) {
  const std::string header = "header: \"checkbox(name: 'A', horizontal: @align_fill)\", ";
  const std::string layouts[] = {
      "group(" + header + "width: N, margin: N) { checkbox(); }",
      "group(" + header + "leftFrame: N, topFrame: N, insetLeft: N, insetBottom: N);",
      "display_text(name: 'B', value: 'x^ry', indent: N, horizontal: @align_fill);",
      "separator(minLength: N, minThickness: N); placeholder(width: N, height: N);",
      "tab_group_vertical(controlWidth: N, items: [{name: 'C', value: 1}]);",
      "subview(width: N, height: N) { checkbox(); }",
  };
  for (const std::string& layout : layouts) {
    // Both numbers lie outside the range of a 32-bit integer, which ends at 2147483647. Every
    // capital N in a layout is replaced, so the layouts must not use that letter for anything
    // else.
    for (const char* number : {"3000000000", "-3000000000"}) {
      for (const int generation : {6, 7}) {
        // The result is dropped on purpose: a view that opens and one that is refused are both
        // acceptable.
        ErrorOfOpening("", "view column() {" + boost::replace_all_copy(layout, "N", number) + "}",
                       {.skinGeneration = generation});
      }
    }
  }
}

std::string AlignedHeader(const std::string& alignment) {
  return Group("header: \"display_text(identifier: 'header', value: 'Paper', horizontal: @" +
               alignment + ")\"");
}

TEST(GroupHeader, OlderSkinsAlignItAlongTheTop) {
  TestView view("", AlignedHeader("align_left"), kClassic);
  // Measured once with the left alignment and used for all cases, so the alignment must not change
  // the width of the group.
  const int group = view.Frame("group").width;
  const int width = InGroup(view, "header").width;
  // With a group of 220 and a header of 41, the centred header starts at 110 - 20 = 90 and the
  // right one at 220 - 10 - 41 = 169. Filling gives x 10 and a width of 200. A word that is no
  // alignment counts as left.
  const std::tuple<const char*, int, int> cases[] = {
      {"align_left", kThemeMargin, width},
      {"align_center", group / 2 - width / 2, width},
      {"align_right", group - kThemeMargin - width, width},
      {"align_fill", kThemeMargin, group - 2 * kThemeMargin},
      {"sideways", kThemeMargin, width},
  };
  for (const auto& [alignment, x, expectedWidth] : cases) {
    view.Replace(AlignedHeader(alignment));
    EXPECT_EQ(InGroup(view, "header").x, x) << alignment;
    EXPECT_EQ(InGroup(view, "header").width, expectedWidth) << alignment;
  }
}

TEST(GroupHeader, NewerSkinsLeaveItInTheCorner) {
  const TestView view("", AlignedHeader("align_right"));
  const RectI32 header = InGroup(view, "header");
  // The header asks for the right side and stays at the origin all the same; the content then
  // follows one margin below it.
  EXPECT_EQ(header.Origin(), (qelui::PointI32{0, 0}));
  EXPECT_EQ(InGroup(view, "content").y, header.height + kThemeMargin);
}

TEST(GroupHeader, AWideOneWidensTheGroup) {
  const TestView view(
      "", Group("header: \"display_text(identifier: 'header', value: '', characters: 30)\""),
      kClassic);
  // The header of 30 characters is wider than the panel, so it decides the width: the group is the
  // header plus 24.
  EXPECT_EQ(view.Frame("group").width, view.Frame("header").width + 3 * 3 + 15);
}

// With the newer skins the box draws its name after a header of another kind: the group is wide
// enough for the whole name.
TEST(GroupHeader, AGroupIsWideEnoughForItsNameAfterTheHeader) {
  const auto open = [](const std::string& name) {
    return std::make_unique<TestView>(
        "interface: on: true;",
        "group(identifier: 'group', name: '" + name +
            "', header: \"checkbox(identifier: 'header', name: 'On', bind: @on)\") { "
            "panel(width: 10, height: 10); }");
  };
  const auto plain = open("N");
  const auto named = open("A rather longer name for the group");
  const int header = named->Frame("header").width;
  // The panel is only 10 wide and both headers are alike, so the difference between the two groups
  // comes from the longer name.
  EXPECT_GT(named->Frame("group").width, plain->Frame("group").width + 100);
  EXPECT_GT(named->Frame("group").width, header + 150);
}

TEST(GroupHeader, ACheckboxSetsItsCellUnlessBindViewIsPresent) {
  TestView view("interface: on: false;",
                Group("header: \"checkbox(identifier: 'header', name: 'Duplex', bind: @on)\""));
  SaveScreenshot(view.Window(), "group_checkbox_header");
  view.Click("header");
  EXPECT_EQ(view.Cell("on"), true);

  view.Replace(Group("header: \"checkbox(identifier: 'header', bind: @on, bind_view: 1)\""));
  // The cell is still true from the first half. If clicks did write to it, a box that starts
  // unchecked would write true first, which changes nothing, and false only with the second click.
  view.Click("header");
  view.Click("header");
  EXPECT_EQ(view.Cell("on"), true);
}

TEST(GroupHeader, TheOtherChoicesSetTheirCellAndStayClearOfTheContent) {
  // Each key moves its widget from the value 4 to 5. All three get the same parameters: the radio
  // button has its value of 5, the other two choose from the items.
  const std::pair<std::string, Qt::Key> cases[] = {
      {"popup", Qt::Key_Down}, {"button_bar", Qt::Key_Right}, {"radio_button", Qt::Key_Space}};
  for (const auto& [widget, key] : cases) {
    for (const int generation : {6, 7}) {
      TestView view("interface: size: 4;",
                    Group("header: \"" + widget +
                          "(identifier: 'header', name: 'Size', bind: @size, value: 5,"
                          " items: [{name: 'A4', value: 4}, {name: 'A5', value: 5}])\""),
                    {.skinGeneration = generation});
      // A header that had collapsed to nothing would pass the next check without effort, so its
      // width is checked first.
      EXPECT_GT(InGroup(view, "header").width, 30) << widget;
      EXPECT_LE(InGroup(view, "header").Bottom(), InGroup(view, "content").y) << widget;

      view.Control("header").UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward);
      view.Press(key);
      EXPECT_EQ(view.Cell("size"), 5) << widget;
    }
  }
}

TEST(GroupHeader, OnlyTheLastCallOfTheFirstExpressionCounts) {
  // The text itself contains a parenthesis followed by a quote, which would end a plain raw
  // string; hence the named delimiter.
  const TestView view("interface: text: 'bound';", Group(R"text(header: "
      display_text(identifier: 'outer', bind: @text, x: checkbox(identifier: 'inner'))
      checkbox(identifier: 'later')")text"));
  // Arguments are evaluated before the call they belong to, so inner comes first and outer is the
  // last call of its expression. The checkbox called later belongs to a second expression.
  EXPECT_FALSE(view.HasControl("inner"));
  EXPECT_FALSE(view.HasControl("later"));
  EXPECT_EQ(view.Control<controls::UI_DisplayText>("outer").GetValueText().GetValue(), u"");
}

TEST(GroupHeader, AnotherKindIsReportedAndLeftOut) {
  for (const std::string header : {"static_text(name: 'x')", "1 + 1"}) {
    const ExpectedReports expected{"assertion failed: false"};
    const TestView view("", Group("header: \"" + header + '"'));
    // The one child is the panel: neither the text nor the number has become a header.
    EXPECT_EQ(view.Control<UI_OutlineBox>("group").ChildCount(), 1U);
    // Stops the test here if there is no report, since the next line takes the first one.
    ASSERT_EQ(expected.Count(), 1);
    EXPECT_EQ(expected.Reports().front(), "assertion failed: false");
  }
}

TEST(GroupHeader, AFaultyExpressionFailsTheView) {
  EXPECT_NE(ErrorOfOpening("", Group("header: 'checkbox(name: '")).find("inlined"),
            std::string::npos);
  // Without the @ sign align_left is a variable and not a name, and a header is evaluated with
  // nothing to look variables up in.
  EXPECT_NE(ErrorOfOpening("", Group("header: 'checkbox(horizontal: align_left)'"))
                .find("No variable lookup installed."),
            std::string::npos);
}

}  // namespace
}  // namespace qelvesklumo
