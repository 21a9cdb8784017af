/*
 * Builds mode_switcher widgets from layout text, works them with simulated clicks, drags and
 * menus, and compares the bar with the cells it is bound to. Data is checked in both directions: a
 * cell that is set must show in the bar, and a gesture on the bar must arrive in its cell. Modes
 * and items live in the model sheet, while the collapsed state and the widths live in the layout's
 * own interface cells. Several tests release the view in the middle of a press, a drag, a resize
 * or an open menu, and then read the cells to see that nothing was written.
 */
#include <qelui/controls/UI_Checkbox.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace qelvesklumo {
namespace {

using namespace test_support;
using controls::UI_ModeSwitcher;
using tamrel::any_regular_t;

// The mode starts as the second of three items, so a click or drag on item 0 or 2 would show as a
// change. The tests use the indexes 0 grid, 1 list and 2 columns, so the order here matters. Some
// tests append further cells to the end of this text.
const std::string kModel =
    "interface: mode: @list; modes: [{name: 'Grid', value: @grid}, {name: 'List', value: @list},"
    " {name: 'Columns', value: @columns}]; other: 1;";

// The checkbox is bound to @shown, so every interface text passed in has to declare that cell. The
// character count of 30 is always present, which makes this layout unfit for measuring the width
// that the bar takes without one.
std::string Layout(std::string_view interface, std::string_view parameters) {
  return "layout test { interface: " + std::string(interface) +
         " view dialog(name: 'Modes', placement: place_column) { mode_switcher(identifier: 'w', "
         "horizontal: align_fill, characters: 30, " +
         std::string(parameters) + "); checkbox(identifier: 'c', name: 'Shown', bind: @shown); } }";
}

// The identifier has to stay the same as in Layout() and in the layout that the measuring test
// writes itself.
UI_ModeSwitcher& Bar(const TestView& view) { return view.Control<UI_ModeSwitcher>("w"); }

TEST(ModeSwitcherWidget, ShowsItsCellAndSetsItByClick) {
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  UI_ModeSwitcher& bar = Bar(view);
  EXPECT_EQ(bar.GetValue(), any_regular_t(name_t("list")));
  // The click below aims at the rectangle of item 2, so the test stops here unless that item is
  // visible.
  ASSERT_EQ(bar.GetLastVisibleIndex(), 2);
  Click(bar, {.at = bar.GetItemRect(2).Center()});
  EXPECT_EQ(view.Cell("mode"), any_regular_t(name_t("columns")));

  // Now the other direction: the cell changes and the bar has to follow.
  view.Set("mode", name_t("grid"));
  EXPECT_EQ(bar.GetValue(), any_regular_t(name_t("grid")));
  // A cell may hold this name to leave the bar as it is.
  view.Set("mode", name_t("__ignore_this_value__"));
  EXPECT_EQ(bar.GetValue(), any_regular_t(name_t("grid")));
}

TEST(ModeSwitcherWidget, FollowsItsItemsCell) {
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  ASSERT_EQ(Bar(view).GetItems().size(), 3U);
  // The mode cell still holds list, which the new set does not contain. Only the items are looked
  // at here.
  view.Set("modes", tamrel::array_t{tamrel::dictionary_t{{"name"_name, tamrel::string_t("Map")},
                                                         {"value"_name, name_t("map")}}});
  ASSERT_EQ(Bar(view).GetItems().size(), 1U);
  EXPECT_EQ(Bar(view).GetItemValue(0), any_regular_t(name_t("map")));

  // Items of another type leave the bar empty, with a report that shows where the widget is.
  const ExpectedReports reports({"UI_LumoModeSwitcherAdapter: Bad item set type"});
  // The bad items are reported while the view is being built, so the expectation has to exist
  // before it.
  TestView bad(kModel, Layout("shown: true;", "bind: @mode, items: 4"));
  EXPECT_TRUE(Bar(bad).GetItems().empty());
  ASSERT_EQ(reports.Count(), 1);
  const std::string& report = reports.Reports().front();
  EXPECT_NE(report.find("Line 00001: layout test"), std::string::npos) << report;
  EXPECT_NE(report.find("items: 4"), std::string::npos) << report;
  EXPECT_NE(report.find("^^^"), std::string::npos) << report;
}

TEST(ModeSwitcherWidget, MeasuresTheCollapsedWidthOrTwiceTheCharacters) {
  // The text is cut off after a comma, and the lambda below adds the parameters and the closing
  // brackets. It leaves out the character count that Layout() always gives.
  const std::string layout =
      "layout test { view dialog(name: 'M') { mode_switcher(identifier: 'w', ";
  const auto width = [&](std::string_view parameters) {
    TestView view(kModel, layout + std::string(parameters) + "); } }");
    return Bar(view).UI_GetLocalRectF(/*inParent=*/false).width;
  };
  // Without a character count the bar asks for its collapsed width, and a width of 300 changes
  // nothing about that. Turning off resizing by the user takes 10 from it, 35 against 25.
  EXPECT_EQ(width("width: 300"), 35);
  EXPECT_EQ(width("user_resize: false"), 25);
  const UI_ModeSwitcher probe(/*userResizable=*/true);
  // Each character counts as two zeroes in the bar's own font: 20 characters measure as 40 zeroes,
  // rounded down to a whole pixel.
  EXPECT_EQ(width("characters: 20"),
            std::floor(probe.GetFont().GetWidth(std::u16string(40, u'0'))));
  // A huge count is cut down, a negative one is refused.
  {
    // The expectation covers this one view only, since the cases after it are to pass without this
    // report.
    const ExpectedReports tooWide{"larger than a window can be"};
    EXPECT_GT(width("characters: 1000000000"), width("characters: 20"));
  }
  EXPECT_THROW(TestView(kModel, layout + "characters: -3); } }"), std::exception);
  // One that is no number, or has no integer, counts as absent.
  for (const auto* other : {"characters: 0 / 0", "characters: 1 / 0", "characters: '20'"}) {
    // The layout text ends in a comma, so some parameter has to follow. The alt text fills that
    // place and yields the width without a character count.
    EXPECT_EQ(width(other), width("alt: ''")) << other;
  }
}

TEST(ModeSwitcherWidget, IsAsHighAsItsFontAndKeepsTheHeightThatItIsGiven) {
  const auto height = [](const TestView& view) {
    return Bar(view).UI_GetLocalRectF(/*inParent=*/false).height;
  };
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  const float usual = height(view);
  // The height is rounded down but never below 14: a preferred height of 17.6 would give 17, and
  // one of 9.5 would give 14.
  EXPECT_EQ(usual, std::max(std::floor(Bar(view).GetPreferredHeight()), 14.0F));
  // The font is the bar's before it is measured.
  TestView large(kModel, Layout("shown: true;", "bind: @mode, items: @modes, font_size: 30"));
  EXPECT_GT(height(large), usual + 10);

  // Laid out again, a bar that was made higher stays as high.
  qelui::RectF32 frame = Bar(view).UI_GetLocalRectF(/*inParent=*/true);
  frame.height += 20;
  Bar(view).UI_SetLocalRectF(frame);
  // A second evaluation lays the dialog out again. It must not bring the bar back to the height
  // that its font asks for.
  view.Holder().Evaluate();
  EXPECT_EQ(height(view), usual + 20);
}

TEST(ModeSwitcherWidget, WritesItsCollapsedStateAndWidthsToTheLayoutSheet) {
  // The three cells stand in the layout's interface. The bar reads its state and width from there,
  // and writes back how much room it lacks.
  TestView view(kModel,
                Layout("shown: true; folded: false; wide: 260; short: 0;",
                       "bind: @mode, items: @modes, collapsed: @folded, "
                       "user_preferred_width: @wide, bind_user_preferred_width_shortage: @short"));
  UI_ModeSwitcher& bar = Bar(view);
  EXPECT_EQ(bar.GetUserPreferredWidth(), 260);
  view.Set("wide", 100.0);
  EXPECT_EQ(bar.GetUserPreferredWidth(), 100);
  // A width without an end, or no number at all, leaves it as it was.
  for (const double width : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    view.Set("wide", width);
    EXPECT_EQ(bar.GetUserPreferredWidth(), 100);
  }
  // A finite width is taken however large it is, but cut to the longest length allowed. That
  // differs from the two above, which are dropped.
  view.Set("wide", 1e9);
  EXPECT_EQ(bar.GetUserPreferredWidth(), qelvesklumo::kMaxPixelLength);
  // Goes back to an ordinary width, which the collapsing and expanding further down start from.
  view.Set("wide", 100.0);
  for (const auto* width : {"0 / 0", "1 / 0"}) {
    TestView literal(kModel, Layout("shown: true;", std::string("bind: @mode, items: @modes, "
                                                                "user_preferred_width: ") +
                                                        width));
    // A literal has no earlier width to fall back on, so the bar keeps the 200 that it has without
    // the parameter.
    EXPECT_EQ(Bar(literal).GetUserPreferredWidth(), 200) << width;
  }

  // Collapsing from the cell must leave the cell true; the bar's own write back agrees with it.
  view.Set("folded", true);
  EXPECT_TRUE(bar.IsCollapsed());
  EXPECT_EQ(bar.GetBarWidth(), bar.GetCollapsedWidth());
  EXPECT_EQ(view.Cell("folded"), any_regular_t(true));

  // Expanded, the bar asks for the items that the user's width holds, and has room to spare.
  view.Set("folded", false);
  EXPECT_FALSE(bar.IsCollapsed());
  // The shortage is the width that the bar wants less the width of its frame: a bar of 90 in a
  // frame of 240 writes -150. Below zero therefore means room to spare.
  EXPECT_EQ(view.Cell("short").cast<double>(),
            bar.GetBarWidth() - bar.UI_GetLocalRectF(/*inParent=*/false).width);
  EXPECT_LT(view.Cell("short").cast<double>(), 0);
}

// Collapsing writes back to the layout sheet from inside the sheet's own update; the other cells of
// that update must still reach their views.
TEST(ModeSwitcherWidget, AWriteBackDuringAnUpdateLeavesTheOtherViewsCorrect) {
  TestView view(kModel, Layout("shown: true; folded: false; short: 0;",
                               "bind: @mode, items: @modes, collapsed: @folded, "
                               "bind_user_preferred_width_shortage: @short"));
  // Both cells are set on the sheet itself, followed by a single update(), so that the two changes
  // travel in the same update. Setting them one after the other through the view would not test
  // this.
  tamrel::sheet_t& layout = *view.Holder().GetLayoutSheet();
  layout.set("folded"_name, true);
  layout.set("shown"_name, false);
  layout.update();
  EXPECT_TRUE(Bar(view).IsCollapsed());
  // The checkbox hangs on the other cell of the update, so its being off shows that the write back
  // did not cut that update short.
  EXPECT_EQ(view.Control<qelui::controls::UI_Checkbox>("c").GetValue(),
            qelui::controls::ButtonValue::kOff);
  EXPECT_EQ(view.Cell("folded"), any_regular_t(true));
  // This cell started at 0 and was written while the update ran. It has to hold the figure of the
  // collapsed bar.
  EXPECT_EQ(view.Cell("short").cast<double>(),
            Bar(view).GetCollapsedWidth() - Bar(view).UI_GetLocalRectF(false).width);
}

TEST(ModeSwitcherWidget, IgnoresLayoutParametersWithoutAnInterfaceCell) {
  // Here the cell is added to the model sheet and not to the layout's interface. The bar then
  // neither collapses by it nor writes its own state over it.
  TestView view(kModel + "folded: true;",
                Layout("shown: true;", "bind: @mode, items: @modes, collapsed: @folded"));
  EXPECT_FALSE(Bar(view).IsCollapsed());
  // Focusing gives the bar an occasion to write its expanded state. The cell must still be true
  // afterwards.
  Focus(Bar(view));
  EXPECT_EQ(view.Cell("folded"), any_regular_t(true));
}

TEST(ModeSwitcherWidget, WritesTheReorderedItemsBackAndLosesNoneToAHostsReplacement) {
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  UI_ModeSwitcher& bar = Bar(view);
  // The rectangle is kept from before the drag, since the items change places during it.
  const qelui::RectF32 list = bar.GetItemRect(1);
  // The drop is at three quarters of item 1, past its middle, so grid lands behind list and list
  // becomes the first item.
  Drag(bar, bar.GetItemRect(0).Center(), {list.x + list.width * 0.75F, list.y + 5});
  EXPECT_EQ(view.Cell("modes"), any_regular_t(bar.GetItems()));
  EXPECT_EQ(bar.GetItemValue(0), any_regular_t(name_t("list")));

  // The host replaces the items during a drag, which then drops nothing.
  const tamrel::array_t one{
      tamrel::dictionary_t{{"name"_name, tamrel::string_t("Map")}, {"value"_name, name_t("map")}}};
  // Taken before the host's change, because afterwards there is only one item and no rectangle for
  // index 2.
  const qelui::PointF32 to = bar.GetItemRect(2).Center();
  Press(bar, {.at = bar.GetItemRect(0).Center()});
  MoveTo(bar, {.at = to});
  view.Set("modes", one);
  Release(bar, {.at = to});
  EXPECT_EQ(view.Cell("modes"), any_regular_t(one));
  EXPECT_EQ(bar.GetItems(), one);
  // Neither drag counted as a click: the mode is still list, although the first one began on grid.
  EXPECT_EQ(view.Cell("mode"), any_regular_t(name_t("list")));
}

TEST(ModeSwitcherWidget, SurvivesReleasingTheViewDuringADragOrAResize) {
  for (const bool resize : {false, true}) {
    TestView view(kModel, Layout("shown: true; wide: 300;",
                                 "bind: @mode, items: @modes, user_preferred_width: @wide"));
    UI_ModeSwitcher& bar = Bar(view);
    const qelui::RectF32 frame = bar.UI_GetLocalRectF(/*inParent=*/false);
    // The bar sits at the right end of its frame, so its left edge is at the frame's width less
    // the bar's. With a frame of 400 and a bar of 300 the press is at 102, two pixels inside the
    // edge that resizes.
    const qelui::PointF32 from = resize ? qelui::PointF32{frame.width - bar.GetBarWidth() + 2, 10}
                                        : bar.GetItemRect(0).Center();
    Press(bar, {.at = from});
    MoveTo(bar, {.at = qelui::PointF32{from.x + 20, from.y}});
    view.Release();
    // Pending events run while the button is still down, and only then is it let go. From the
    // release on, the test reads cells and no longer touches the bar.
    ProcessEvents();
    LetGoOfEverything();
    EXPECT_EQ(view.Cell("mode"), any_regular_t(name_t("list")));
    EXPECT_EQ(view.Cell("modes").cast<tamrel::array_t>().size(), 3U);
  }
}

TEST(ModeSwitcherWidget, HandsTheChosenActionsToTheHost) {
  TestView view(kModel + "extra: [{name: 'Hide', action: @hide}];",
                Layout("shown: true;",
                       "bind: @mode, items: @modes, contextual_actions: @extra, "
                       "contextual_insert_header_name: 'Move here', "
                       "actions: [{name: 'Sort', action: @sort, value: 2}]"));
  UI_ModeSwitcher& bar = Bar(view);
  {
    // The answer has to be in place before the click, because that click opens the menu.
    const WhenModal answer([] { ClickMenuEntry("Sort"); });
    const qelui::RectF32 frame = bar.UI_GetLocalRectF(/*inParent=*/false);
    // Ten pixels from the right end lies the button that opens the bar's own menu, with the plain
    // actions.
    Click(bar, {.at = qelui::PointF32{frame.width - 10, frame.height / 2}});
  }
  {
    const WhenModal answer([] { ClickMenuEntry("Hide"); });
    Click(bar, {.at = bar.GetItemRect(1).Center(), .button = qelui::ui::MouseButton::kSecondary});
  }
  EXPECT_EQ(view.ActionNames(), (std::vector<std::string>{"sort", "hide"}));
  // An action from a mode's menu reaches the host with the value of the mode that was clicked,
  // here list, under the key item.
  EXPECT_EQ(view.Actions()[1].value,
            any_regular_t(tamrel::dictionary_t{{"item"_name, name_t("list")}}));

  view.Set("extra", tamrel::array_t{});
  EXPECT_TRUE(bar.GetContextualActions().empty());
}

// The title of the modes in a mode's menu, when given, replaces the bar's own: by an empty one, and
// so by none, where it is no string.
TEST(ModeSwitcherWidget, TitlesTheModesInAModesMenuAsAsked) {
  const auto firstRow = [](std::string_view parameters) {
    TestView view(kModel,
                  Layout("shown: true;", "bind: @mode, items: @modes" + std::string(parameters)));
    std::string first;
    // The first row is read before an entry is clicked, as the click closes the menu. Choosing an
    // entry also lets the outer click return.
    const WhenModal answer([&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu && !menu->actions().empty()) first = menu->actions().front()->text().toStdString();
      // In a mode's menu the modes are indented by three spaces below their title, and the entry
      // is found by its full text.
      ClickMenuEntry("   Columns");
    });
    Click(Bar(view),
          {.at = Bar(view).GetItemRect(1).Center(), .button = qelui::ui::MouseButton::kSecondary});
    return first;
  };
  EXPECT_EQ(firstRow(""), "Insert Item (provide localized string here)");
  EXPECT_EQ(firstRow(", contextual_insert_header_name: 'Move before'"), "Move before");
  // The number leaves no title at all, so the first row is already the first mode.
  EXPECT_EQ(firstRow(", contextual_insert_header_name: 3"), "   Grid");
}

TEST(ModeSwitcherWidget, SurvivesReleasingTheViewWhileAMenuIsOpen) {
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  UI_ModeSwitcher& bar = Bar(view);
  // The view goes away first and the entry is chosen after that, so the choice of columns must no
  // longer reach the mode cell.
  const WhenModal answer([&] {
    view.Release();
    ClickMenuEntry("Columns");
  });
  const qelui::RectF32 frame = bar.UI_GetLocalRectF(/*inParent=*/false);
  Click(bar, {.at = qelui::PointF32{frame.width - 10, frame.height / 2}});
  ProcessEvents();
  EXPECT_EQ(view.Cell("mode"), any_regular_t(name_t("list")));
}

TEST(ModeSwitcherWidget, SurvivesReleasingTheViewDuringAPress) {
  TestView view(kModel, Layout("shown: true;", "bind: @mode, items: @modes"));
  UI_ModeSwitcher& bar = Bar(view);
  const qelui::PointF32 at = bar.GetItemRect(0).Center();
  // A press on grid without any movement would select it on letting go. The view is released
  // before that, so the mode stays list.
  Press(bar, {.at = at});
  view.Release();
  ProcessEvents();
  LetGoOfEverything();
  EXPECT_EQ(view.Cell("mode"), any_regular_t(name_t("list")));
}

}  // namespace
}  // namespace qelvesklumo
