/*
 * The tests drive the containers that show or hide their children by a cell: tab groups, panels
 * and optional sections. Most open one of two layouts, built by Tabs and Section, over a model
 * with the cells `page` and `open`. They then change a cell, click or press keys, and look at what
 * is visible, where it stands and who has the focus. Tabs are clicked on the real QTabBar inside
 * the control.
 */
#include <qelui/controls/UI_TabContainer.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <QTabBar>

namespace qelvesklumo {
namespace {

using namespace test_support;
using qelui::RectI32;

constexpr std::string_view kModel = "interface: page: 1; open: true;";

// The third item has the string '1' for its value, which is not the number 1 of the first, and no
// panel of its own. The panel 'paper' is also bound to `open`, which must not matter as long as an
// item has its value. The text in `more` goes inside the braces, after the two panels.
std::string Tabs(const std::string& widget = "tab_group", const std::string& more = "") {
  return widget + R"((identifier: 'tabs', bind: @page,
                      items: [{name: 'Paper', value: 1}, {name: 'Ink', value: 2},
                              {name: 'Text', value: '1'}]) {
    panel(identifier: 'paper', value: 1, bind: @open) { checkbox(identifier: 'a', name: 'A'); }
    panel(identifier: 'ink', value: 2, width: 220, height: 120) { checkbox(identifier: 'b'); })" +
         more + "}";
}

QTabBar& Bar(const TestView& view) { return *view.Peer("tabs").findChild<QTabBar*>(); }

void ClickTab(const TestView& view, int index) {
  // The place of the tab is asked for at each click, in the bar's own coordinates.
  const QPoint middle = Bar(view).tabRect(index).center();
  Click(Bar(view), {.at = ToFloat(qelui::PointI32{middle.x(), middle.y()})});
}

TEST(TabGroup, TheCellSelectsAPageAndAClickSetsTheCell) {
  for (const char* widget : {"tab_group", "tab_group_vertical"}) {
    TestView view(kModel, Tabs(widget));
    EXPECT_TRUE(view.IsVisible("a") && !view.IsVisible("b"));
    view.Set("page", 2);
    EXPECT_TRUE(!view.IsVisible("a") && view.IsVisible("b"));
    // No item has the value 3, so the page shown before stays.
    view.Set("page", 3);
    EXPECT_TRUE(view.IsVisible("b"));
    // The string selects the third tab, at index 2, and not the first, whose value is the number
    // 1.
    view.Set("page", "1");
    EXPECT_EQ(Bar(view).currentIndex(), 2);

    ClickTab(view, 0);
    EXPECT_EQ(view.Cell("page"), 1);
    EXPECT_TRUE(view.IsVisible("a"));
  }
}

TEST(TabGroup, PagesShareOneFrameThatIsClearOfTheTabs) {
  for (const char* widget : {"tab_group", "tab_group_vertical"}) {
    for (const int generation : {6, 7}) {
      for (const bool vantor : {false, true}) {
        const TestView view(kModel, Tabs(widget),
                            {.vantorPolicy = vantor, .skinGeneration = generation});
        // Only 'ink' states a size, and 'paper' must get the same frame. The geometry of a widget
        // is relative to its parent, so the page is held against the inner rectangle of 'tabs',
        // and further down a tab against that of its bar.
        const QRect page = view.Peer("ink").geometry();
        EXPECT_EQ(page.size(), QSize(220, 120));
        EXPECT_EQ(view.Peer("paper").geometry(), page);
        EXPECT_TRUE(view.Peer("tabs").rect().contains(page));
        EXPECT_FALSE(Bar(view).geometry().intersects(page));
        EXPECT_TRUE(Bar(view).rect().contains(Bar(view).tabRect(2)));

        const RectI32 before = view.Frame("tabs");
        // Laying out again must not let the group grow.
        view.Holder().Evaluate();
        EXPECT_EQ(view.Frame("tabs"), before);
      }
    }
  }
}

TEST(TabGroup, TheVerticalListIsAsWideAsControlWidth) {
  TestView view(kModel, Tabs("tab_group_vertical"));
  EXPECT_EQ(Bar(view).width(), 150);
  view.Replace("tab_group_vertical(identifier: 'tabs', controlWidth: 90);");
  EXPECT_EQ(Bar(view).width(), 90);
}

TEST(TabGroup, APanelOfNoItemFollowsItsOwnCell) {
  // No item has the value 7, so the panel adds no tab and obeys `open` instead. When `open`
  // becomes 7, 'paper' stays visible although its own value is 1, because `page` decides for it.
  TestView view(kModel, Tabs("tab_group", "panel(identifier: 'other', value: 7, bind: @open);"));
  EXPECT_EQ(Bar(view).count(), 3);
  EXPECT_FALSE(view.IsVisible("other"));
  view.Set("open", 7);
  EXPECT_TRUE(view.IsVisible("other"));
  EXPECT_TRUE(view.IsVisible("paper"));
}

TEST(TabGroup, ALegacyPageBringsItsOwnTabWhichHasNoValue) {
  // The legacy page brings its tab even from inside an overlay, as the fourth, at index 3. It has
  // no value to give, so a click on it leaves `page` empty.
  TestView view(
      kModel, Tabs("tab_group", "overlay() { tab_view_legacy(identifier: 'old', name: 'Old'); }"));
  EXPECT_EQ(Bar(view).tabText(3), "Old");
  EXPECT_FALSE(view.IsVisible("old"));
  ClickTab(view, 3);
  EXPECT_TRUE(view.IsVisible("old"));
  EXPECT_TRUE(view.Cell("page").empty());
}

TEST(TabGroup, TabLeadsFromTheTabsIntoTheSelectedPage) {
  TestView view(kModel, Tabs());
  Focus(view.Control("tabs"));
  // The arrow key selects the second tab, so Tab then leads to 'b' on that page and not to 'a'.
  view.Press(Qt::Key_Right);
  view.Press(Qt::Key_Tab);
  EXPECT_TRUE(view.HasFocus("b"));
  view.Press(Qt::Key_Backtab, qelui::utility::kShiftKey);
  EXPECT_TRUE(Bar(view).hasFocus());
}

TEST(TabGroup, AFaultyItemFailsTheView) {
  // In turn: no dictionary, no value, no name, and a name that is not a string.
  for (const std::string item : {"1", "{name: 'A'}", "{value: 1}", "{name: @a, value: 1}"}) {
    EXPECT_NE(ErrorOfOpening("", "tab_group(items: [" + item + "]);"), "") << item;
  }
}

// The checkbox inside is bound to the same cell as the container, so unchecking it hides the
// container and itself. The frame of 'below' tells whether the room was given up.
std::string Section(const std::string& widget) {
  return widget + R"((identifier: 'section', bind: @open, value: true) {
    checkbox(identifier: 'inside', name: 'Inside', bind: @open);
  }
  checkbox(identifier: 'below', name: 'Below');)";
}

TEST(Panel, KeepsItsRoomWhileHidden) {
  TestView view(kModel, Section("panel"));
  const RectI32 below = view.Frame("below");
  // The number 1 is not equal to the value true, so the panel hides.
  view.Set("open", 1);
  EXPECT_FALSE(view.IsVisible("section"));
  EXPECT_EQ(view.Frame("below"), below);
}

TEST(Optional, GivesUpItsRoomAndTheFocusWhileHidden) {
  TestView view(kModel, Section("optional"));
  const RectI32 below = view.Frame("below");
  const int top = view.Frame("section").y;

  // The click turns `open` to false. 'below' then moves up to where the section began, and returns
  // to its old frame when the section is shown again.
  view.Click("inside");
  EXPECT_FALSE(view.IsVisible("section"));
  EXPECT_FALSE(view.HasFocus("section"));
  EXPECT_EQ(view.Frame("below").y, top);

  view.Set("open", true);
  EXPECT_TRUE(view.IsVisible("inside"));
  EXPECT_EQ(view.Frame("below"), below);
}

TEST(Optional, TheFocusMovesOnFromAControlThatHides) {
  for (const std::string widget : {"optional", "panel"}) {
    TestView view(kModel, Section(widget));
    view.Click("inside");
    EXPECT_TRUE(view.HasFocus("below")) << widget;

    view.Set("open", true);
    // The second round hides the focused control by its cell, without a click.
    Focus(view.Control("inside"));
    view.Set("open", false);
    EXPECT_TRUE(view.HasFocus("below")) << widget;
  }

  TestView overlay("interface: page: 1;", R"(overlay() {
      panel(bind: @page, value: 1) { checkbox(identifier: 'first'); }
      panel(bind: @page, value: 2) { checkbox(identifier: 'second'); }
    }
    checkbox(identifier: 'below');)");
  Focus(overlay.Control("first"));
  // 'second' appears in the place of 'first' through the same change, but the focus goes on to
  // 'below'.
  overlay.Set("page", 2);
  EXPECT_TRUE(overlay.HasFocus("below"));
}

TEST(Optional, EndsUpAsItsCellDoesAfterSeveralChangesInARow) {
  for (const bool start : {false, true}) {
    TestView view(start ? "interface: open: true;" : "interface: open: false;",
                  Section("optional"));
    const RectI32 below = view.Frame("below");
    // The cell goes to the opposite value and back at once. The section must end as it began, with
    // its room neither lost nor counted twice.
    view.Sheet().set("open"_name, !start);
    view.Sheet().update();
    view.Set("open", start);
    EXPECT_EQ(view.IsVisible("section"), start);
    EXPECT_EQ(view.Frame("below"), below);
  }
}

}  // namespace
}  // namespace qelvesklumo
