/*
 * Checks how a mode bar measures, lays out, draws and chooses its items, and what mouse and
 * keyboard do to it. The fixture shows a bar in a window and counts value changes, collapses and
 * the width the bar is short of; most tests change the bar or send it input, then compare its
 * geometry, its values and those counts. A resizable bar adds up, from the left, a gripper of 5, a
 * gap of 5, the items 5 apart, a gap of 5 and a glyph of 25, and stands at the right end of its
 * frame. Several tests replace the items or let go of the bar in the middle of a press or drag,
 * where state kept from the press could outlive what it refers to.
 */
#include <qelvesklumo/controls/LibrarySkins.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/controls/ModeSwitcherFixture.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ScopedSkin.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/SampleIcons.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/MemoryResources.h>
#include <qelvesklumo/library/values/bad_cast.hpp>

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <string>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using namespace tamrel::literals;
using namespace mode_samples;
using qelcore::utility::MakeRef;
using tamrel::any_regular_t;
using tamrel::array_t;
using tamrel::dictionary_t;

// The initialiser does the work: it joins the bar to the shared control contract before main runs,
// and the bool merely gives it a place to stand. The set step picks item 2 and the edit step
// clicks item 1, so the two lead to different values.
const bool kModeSwitcherContract = JoinControlContract<UI_ModeSwitcher>({
    .name = "ModeSwitcher",
    .make =
        [] {
          auto bar = MakeRef<UI_ModeSwitcher>(/*userResizable=*/false);
          bar->UI_SetToolTip(u"View as");
          // As wide as the size given below, so that the bar fills its frame.
          bar->SetUserPreferredWidth(400);
          bar->SetItems(kViews);
          return bar;
        },
    .set = [](UI_ModeSwitcher& bar) { bar.SetValue(any_regular_t(2.0)); },
    .edit = [](UI_ModeSwitcher& bar) { Click(bar, {.at = bar.GetItemRect(1).Center()}); },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = qelui::PointF32{400, 26},
});

TEST_F(ModeSwitchers, StartAsWideAsPreferredWithTheFloorAsTheLeast) {
  for (const bool resizable : {false, true}) {
    const UI_ModeSwitcher bar(resizable);
    // The floor serves as both the least width and the least height of a bar without items, and is
    // 10 more with a gripper.
    const float floor = resizable ? 35 : 25;
    EXPECT_EQ(bar.GetUserPreferredWidth(), 200);
    EXPECT_EQ(bar.GetBarWidth(), 200);
    EXPECT_EQ(bar.GetCollapsedWidth(), floor);
    EXPECT_EQ(bar.GetMinimumHeight(), floor);
  }
  UI_ModeSwitcher bar(/*userResizable=*/true);
  // A width below the floor is raised to it, so 10 becomes 35.
  bar.SetUserPreferredWidth(10);
  EXPECT_EQ(bar.GetUserPreferredWidth(), 35);
}

TEST_F(ModeSwitchers, ShowTheItemsThatFitAndSnapAResizableBarToThem) {
  const auto plain = Show(/*resizable=*/false, 200);
  EXPECT_EQ(plain->GetBarWidth(), 200);
  // A bar that can't be resized takes the width as given and leaves any spare room empty.
  plain->SetUserPreferredWidth(150);
  EXPECT_EQ(plain->GetBarWidth(), 150);

  const auto resizable = Show(/*resizable=*/true, 1000);
  ASSERT_EQ(resizable->GetLastVisibleIndex(), 3);
  // The gripper, its gap, the items, a gap and the glyph.
  EXPECT_EQ(resizable->GetBarWidth(), 5 + 5 + WidthOfItems(*resizable, 4) + 5 + 25);
  // The same sum as above for two items. The 20 added to it next is too little for a third item
  // and its gap, so the bar snaps back to this width.
  const float twoItems = 5 + 5 + WidthOfItems(*resizable, 2) + 5 + 25;
  resizable->SetUserPreferredWidth(twoItems + 20);
  EXPECT_EQ(resizable->GetBarWidth(), twoItems);
  EXPECT_EQ(resizable->GetLastVisibleIndex(), 1);
  // The items stand in order from the gripper, 5 apart, and the bar at the frame's right end.
  const qelui::RectF32 first = resizable->GetItemRect(0);
  // The bar starts at 1000 - twoItems, and the gripper with its gap takes 10 more. Item positions
  // are rounded down to whole units.
  EXPECT_EQ(first.x, std::floor(1000 - twoItems + 10));
  // Widths may have fractions while positions are whole, hence the tolerance of 1.
  EXPECT_NEAR(resizable->GetItemRect(1).x, first.x + resizable->GetItemWidths()[0] + 5, 1);
}

TEST_F(ModeSwitchers, TellHowMuchWiderTheyWouldLikeToBe) {
  const auto bar = Show(/*resizable=*/true, 1000);
  const float needed = bar->GetBarWidth();
  // A frame 50 too narrow reports a shortage of 50, and one 50 too wide reports -50: the sign
  // tells whether the bar wants more room or has some to spare.
  bar->UI_SetLocalRectF({10, 10, needed - 50, 30});
  EXPECT_EQ(mShortage, 50);
  bar->UI_SetLocalRectF({10, 10, needed + 50, 30});
  EXPECT_EQ(mShortage, -50);
}

TEST_F(ModeSwitchers, CollapseToTheFirstItemAndExpandAgain) {
  const auto bar = Show(/*resizable=*/true, 1000);
  const float full = bar->GetBarWidth();
  bar->SetCollapsed(true);
  EXPECT_TRUE(bar->IsCollapsed());
  // The counter goes up for collapsing and for expanding alike, but not for a call that repeats
  // the present state.
  EXPECT_EQ(mCollapses, 1);
  // The 40 is gripper 5, gap 5, gap 5 and glyph 25 around the one item left.
  EXPECT_EQ(bar->GetBarWidth(), bar->GetItemWidths()[0] + 40);
  EXPECT_EQ(bar->GetLastVisibleIndex(), 0);
  // The frame stays 1000 wide, so the collapsed bar reports a negative shortage.
  EXPECT_EQ(mShortage, bar->GetBarWidth() - 1000);
  bar->SetCollapsed(true);
  EXPECT_EQ(mCollapses, 1);
  bar->SetCollapsed(false);
  EXPECT_EQ(mCollapses, 2);
  EXPECT_EQ(bar->GetBarWidth(), full);
}

TEST_F(ModeSwitchers, KeepTheirItemsWhenGivenABadOne) {
  const auto bar = Show(/*resizable=*/false);
  const std::vector<float> widths = bar->GetItemWidths();
  array_t bad = Items({"One", "Two", "Three", "Four", "Five"});
  // Three good items come before the one without a name, so a bar that took items over while still
  // reading them would be left with a mixture.
  bad[3] = dictionary_t{{"value"_name, 3.0}};
  EXPECT_THROW(bar->SetItems(bad), tamrel::bad_cast);
  // This time the entry isn't a dictionary at all.
  bad[3] = any_regular_t(3.0);
  EXPECT_THROW(bar->SetItems(bad), tamrel::bad_cast);
  EXPECT_EQ(bar->GetItems(), kViews);
  EXPECT_EQ(bar->GetItemWidths(), widths);
  // Drawing walks the items and their widths together, so it has to work after the failed calls
  // too.
  Screenshot(bar);
}

TEST_F(ModeSwitchers, ReportTheWidthOfNoItemAndGoOn) {
  const auto bar = Show(/*resizable=*/false);
  const ExpectedReports expected{
      "assertion failed: item_index >= 0 && item_index < (std::int32_t)mItemWidths.size()"};
  // Index 4 is one past the last of the four items. The failed assertion is reported, not thrown,
  // and the call still gives a usable width.
  EXPECT_GT(bar->GetMinimumWidthToDisplayItem(4), 0);
}

// Names start in upper case. Switching that off has to measure them again, or the items would keep
// rectangles made for the wider text.
TEST_F(ModeSwitchers, LayTheirItemsOutAgainWhenTheCaseChanges) {
  const auto bar = Show(/*resizable=*/false, 500);
  const float upper = bar->GetItemRect(2).width;
  bar->SetUseUppercase(false);
  EXPECT_LT(bar->GetItemRect(2).width, upper);
  // The rectangle is the measured width rounded up, so that a fraction of a unit isn't cut from
  // the text.
  EXPECT_EQ(bar->GetItemRect(2).width, std::ceil(bar->GetItemWidths()[2]));
}

TEST_F(ModeSwitchers, ChooseTheClickedItem) {
  const auto bar = Show(/*resizable=*/false);
  Click(bar, {.at = bar->GetItemRect(2).Center()});
  EXPECT_EQ(bar->GetValue(), any_regular_t(2.0));
  EXPECT_EQ(mChanges, 1);
  // A press that moves less than a drag still clicks.
  const qelui::PointF32 list = bar->GetItemRect(1).Center();
  Press(bar, {.at = list});
  // Four units stay below the distance at which a press turns into a drag.
  MoveTo(bar, {.at = qelui::PointF32{list.x + 4, list.y}});
  Release(bar, {.at = qelui::PointF32{list.x + 4, list.y}});
  EXPECT_EQ(bar->GetValue(), any_regular_t(1.0));
  EXPECT_EQ(mChanges, 2);
  // The glyph opens its menu, and dismissing it chooses nothing.
  const WhenModal dismiss([] { PressKey(Qt::Key_Escape); });
  Click(bar, {.at = qelui::PointF32{378, 15}});
  EXPECT_EQ(mChanges, 2);
}

TEST_F(ModeSwitchers, TakeOnlyPressesOnTheirGripperGlyphAndShownItems) {
  const auto bar = Show(/*resizable=*/true, 580);
  // Room for two items and 20 to spare, which isn't enough for the third.
  bar->SetUserPreferredWidth(5 + 5 + WidthOfItems(*bar, 2) + 5 + 25 + 20);
  ASSERT_EQ(bar->GetLastVisibleIndex(), 1);
  const qelui::RectF32 first = bar->GetItemRect(0);
  const qelui::RectF32 second = bar->GetItemRect(1);
  const float y = first.Center().y;
  // The bar stands at the right end of its frame, so its left edge is the frame's width less its
  // own.
  const float barLeft = bar->UI_GetLocalRectF(false).width - bar->GetBarWidth();
  EXPECT_TRUE(bar->UI_HitTest({barLeft + 2, y}));  // the gripper
  EXPECT_TRUE(bar->UI_HitTest(first.Center()));
  // An item's left edge belongs to the item.
  EXPECT_TRUE(bar->UI_HitTest({second.x, y}));
  EXPECT_TRUE(bar->UI_HitTest({bar->UI_GetLocalRectF(false).width - 2, y}));  // the glyph
  // Two units into a gap of five. A press there falls through the bar.
  EXPECT_FALSE(bar->UI_HitTest({first.Right() + 2, y}));  // the gap between items
  EXPECT_FALSE(bar->UI_HitTest({barLeft - 20, y}));       // the frame beside the bar
  Click(bar, {.at = qelui::PointF32{first.Right() + 2, y}});
  EXPECT_EQ(mChanges, 0);
}

TEST_F(ModeSwitchers, StepThroughTheShownItemsWithTheArrowKeys) {
  const auto bar = Show(/*resizable=*/false);
  Focus(bar);
  PressKey(Qt::Key_Right);
  // Nothing is chosen at first, so the first Right takes item 0 instead of stepping past it.
  EXPECT_EQ(bar->GetValue(), any_regular_t(0.0));
  PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(bar->GetValue(), any_regular_t(2.0));
  PressKey(Qt::Key_Left);
  EXPECT_EQ(bar->GetValue(), any_regular_t(1.0));
  // Three steps right and one left each changed the value: 0, 1, 2, 1.
  EXPECT_EQ(mChanges, 4);
}

// The drop goes before the first item whose middle lies right of the pointer. Item 0 dropped at
// 0.75 of item 1 has passed its middle, so it goes before item 2 and gives 1, 0, 2, 3. Item 2
// dropped at 0.25 of item 0 goes before that one and gives 2, 0, 1, 3. Item 1 dropped on its own
// left half goes before itself, which isn't a move and gives no notice.
TEST_F(ModeSwitchers, MoveADraggedItemBeforeTheItemWhoseLeftHalfThePointerHasNotPassed) {
  struct Case {
    std::int32_t item;
    std::int32_t over;  // The item over which the drag ends.
    float share;        // How far into it.
    std::vector<double> order;
    int notices;
  };
  const Case cases[] = {
      {0, 1, 0.75F, {1, 0, 2, 3}, 1},
      {2, 0, 0.25F, {2, 0, 1, 3}, 1},
      {1, 1, 0.25F, {0, 1, 2, 3}, 0},
      // Just right of itself leaves the order as it was, and still tells.
      {1, 1, 0.75F, {0, 1, 2, 3}, 1},
  };
  for (const Case& drag : cases) {
    const auto bar = Show(/*resizable=*/true, 500);
    // With an item hidden, the target rectangles below would not all exist.
    ASSERT_EQ(bar->GetLastVisibleIndex(), 3);
    int notices = 0;
    bar->AddItemsChangedHandler([&](const auto&) { ++notices; });
    const qelui::RectF32 over = bar->GetItemRect(drag.over);
    Drag(bar, bar->GetItemRect(drag.item).Center(),
         {over.x + over.width * drag.share, over.y + over.height / 2});
    EXPECT_EQ(ValuesOf(*bar), drag.order) << drag.item << " over " << drag.over;
    EXPECT_EQ(notices, drag.notices) << drag.item << " over " << drag.over;
    // A drag reorders the items without choosing the one dragged.
    EXPECT_EQ(mChanges, 0);
  }
}

TEST_F(ModeSwitchers, IgnoreMovesOutOfRange) {
  const auto bar = Show(/*resizable=*/false);
  // An item may come from 0 to 3, but may go to 0 to 4, because the target is a gap between items
  // and not an item.
  for (const auto& [from, to] : {std::pair{-1, 0}, {4, 0}, {0, -1}, {0, 5}})
    bar->MoveItem(from, to);
  EXPECT_EQ(bar->GetItems(), kViews);
  // Gap 4 lies after the last item, so 0, 1, 2, 3 becomes 1, 2, 3, 0.
  bar->MoveItem(0, 4);
  EXPECT_EQ(ValuesOf(*bar), (std::vector<double>{1, 2, 3, 0}));
}

TEST_F(ModeSwitchers, FollowTheGripperAndSnapToWholeItemsOrCollapse) {
  const auto bar = Show(/*resizable=*/true, 560);
  // The collapsed width already covers the first item, so one more item and its gap of 5 make a
  // bar of two.
  bar->SetUserPreferredWidth(bar->GetCollapsedWidth() + bar->GetItemWidths()[1] + 5);
  const float twoItems = bar->GetBarWidth();
  ASSERT_EQ(bar->GetLastVisibleIndex(), 1);
  std::vector<qelui::controls::InteractiveChange> steps;
  bar->NotifyWhenChangedInteractively(
      [&](const auto& message) { steps.push_back(message.GetChangeMessage()); });

  // Out to the left by a whole item and a little: the bar ends on three items.
  const float grip = 560 + 10 - twoItems + 2;
  // To the left by the third item's width and 15: 5 for its gap and 10 over, too little for a
  // fourth. On release the 10 are dropped.
  Drag(bar, {grip - 10, 15}, {grip - 10 - bar->GetItemWidths()[2] - 15, 15});
  EXPECT_EQ(bar->GetLastVisibleIndex(), 2);
  EXPECT_EQ(bar->GetBarWidth(), twoItems + bar->GetItemWidths()[2] + 5);
  // The snapped width becomes the preferred one, so a later layout keeps it.
  EXPECT_EQ(bar->GetUserPreferredWidth(), bar->GetBarWidth());
  EXPECT_EQ(steps.front(), qelui::controls::InteractiveChange::kBegin);
  EXPECT_EQ(steps.back(), qelui::controls::InteractiveChange::kFinish);
  // However many steps the drag took, it counts as one change.
  EXPECT_EQ(mChanges, 1);

  // In to the right as far as it goes: the bar collapses and keeps the width for later.
  const float wide = bar->GetUserPreferredWidth();
  // The gripper again, two units in from the bar's new left edge.
  const float left = 560 + 10 - bar->GetBarWidth() + 2 - 10;
  Drag(bar, {left, 15}, {570, 15});
  EXPECT_TRUE(bar->IsCollapsed());
  EXPECT_EQ(mCollapses, 1);
  // Collapsing leaves the preferred width alone; the double click below relies on it to find the
  // way back.
  EXPECT_EQ(bar->GetUserPreferredWidth(), wide);
  // A double click on the gripper expands it again.
  DoubleClick(bar, {.at = qelui::PointF32{560 + 10 - bar->GetBarWidth() - 10 + 2, 15}});
  EXPECT_FALSE(bar->IsCollapsed());
  EXPECT_EQ(bar->GetBarWidth(), wide);
}

TEST_F(ModeSwitchers, PutTheWidthBackWhenAResizeIsCancelled) {
  const auto bar = Show(/*resizable=*/true, 560);
  bar->SetUserPreferredWidth(200);
  const float before = bar->GetBarWidth();
  const float preferred = bar->GetUserPreferredWidth();
  // Two units into the gripper of a bar that ends at 560.
  const float grip = 560 - before + 2;
  Press(bar, {.at = qelui::PointF32{grip, 15}});
  MoveTo(bar, {.at = qelui::PointF32{grip - 37, 15}});
  // While the button is down the width follows the pointer exactly, 37 for 37; snapping to whole
  // items waits for the release.
  EXPECT_EQ(bar->GetBarWidth(), before + 37);
  // Escape comes before the release, which then has nothing left to finish.
  PressKey(Qt::Key_Escape);
  Release(bar, {.at = qelui::PointF32{grip - 37, 15}});
  EXPECT_EQ(bar->GetUserPreferredWidth(), preferred);
  EXPECT_EQ(bar->GetBarWidth(), before);
}

TEST_F(ModeSwitchers, DropAPressWhenTheItemsAreReplaced) {
  const auto bar = Show(/*resizable=*/false);
  // Item 3 won't exist after the replacement, so the index remembered from the press would point
  // past the two new items.
  const qelui::PointF32 at = bar->GetItemRect(3).Center();
  Press(bar, {.at = at});
  bar->SetItems(Items({"Small", "Large"}));
  Release(bar, {.at = at});
  EXPECT_EQ(mChanges, 0);
  EXPECT_TRUE(bar->GetValue().empty());
}

TEST_F(ModeSwitchers, DropADragWhenTheItemsAreReplaced) {
  const auto bar = Show(/*resizable=*/false, 500);
  int notices = 0;
  bar->AddItemsChangedHandler([&](const auto&) { ++notices; });
  const qelui::PointF32 from = bar->GetItemRect(0).Center();
  const qelui::PointF32 to = bar->GetItemRect(3).Center();
  Press(bar, {.at = from});
  // The pointer has gone far enough for a drag when the items change, so the release would
  // otherwise move item 0 of the old list within the new one.
  MoveTo(bar, {.at = to});
  const array_t two = Items({"Small", "Large"});
  bar->SetItems(two);
  Release(bar, {.at = to});
  EXPECT_EQ(bar->GetItems(), two);
  EXPECT_EQ(notices, 0);
  EXPECT_EQ(mChanges, 0);
  // A drawing after the drop has to manage with two items, with nothing kept from the four.
  Screenshot(bar);
}

// Colours that a test can tell apart.
class PrimarySkin final : public qelui::skins::core::SkinInterface<UI_ModeSwitcher> {
 public:
  std::string GetName() const override { return "test::PrimarySkin"; }
  // The state is ignored, so hovering or pressing can't change what the test compares.
  qelui::paint::ColorRGBA GetGripperColor(const qelui::ui::ThemeClient&,
                                          qelui::controls::ControlState) const override {
    return {1, 0, 0, 1};
  }
  qelui::paint::ColorRGBA GetGripperShadeColor(const qelui::ui::ThemeClient&,
                                               qelui::controls::ControlState) const override {
    return {0, 0, 1, 1};
  }
  qelui::paint::ColorRGBA GetDropIndicatorColor(const qelui::ui::ThemeClient&) const override {
    return {0, 1, 0, 1};
  }
};

TEST_F(ModeSwitchers, DrawTheirGripperInTheSkinsColoursOrElseInTheThemes) {
  const auto bar = Show(/*resizable=*/true, 380);
  // The bar's left edge, where the gripper is drawn.
  const int x = static_cast<int>(380 - bar->GetBarWidth());
  {
    const ScopedSkin<UI_ModeSwitcher> none(nullptr);
    // Both gripper colours of the test's skin have no green, so green above 60 shows a colour from
    // elsewhere.
    EXPECT_GT(Screenshot(bar).pixelColor(x + 1, 13).green(), 60);
  }
  // Static, so that the skin outlives the scoped pointer to it, whatever the order of destruction.
  static const PrimarySkin skin;
  const ScopedSkin<UI_ModeSwitcher> primary(&skin);
  // The last drawing was made without the skin, so a new one is asked for.
  bar->UI_Invalidate();
  const QImage skinned = Screenshot(bar);
  // Lines of one pixel, drawn smoothly.
  const auto near = [](QColor seen, QColor meant) {
    // Smoothing mixes a thin line with its neighbours, hence a leeway of 60 in each channel.
    return std::abs(seen.red() - meant.red()) < 60 && std::abs(seen.green() - meant.green()) < 60 &&
           std::abs(seen.blue() - meant.blue()) < 60;
  };
  // The gripper's line and its shade lie side by side, one pixel each.
  EXPECT_TRUE(near(skinned.pixelColor(x + 1, 13), Qt::red));
  EXPECT_TRUE(near(skinned.pixelColor(x + 2, 13), Qt::blue));

  // The drop indicator, while an item is dragged.
  Press(bar, {.at = bar->GetItemRect(0).Center()});
  MoveTo(bar, {.at = bar->GetItemRect(1).Center()});
  const QImage dragging = Screenshot(bar);
  Release(bar, {.at = bar->GetItemRect(1).Center()});
  // Where the indicator stands depends on the item widths, so the whole row is searched for pure
  // green.
  bool green = false;
  for (int column = 0; column < dragging.width(); ++column) {
    green = green || dragging.pixelColor(column, 13) == Qt::green;
  }
  EXPECT_TRUE(green);
}

TEST_F(ModeSwitchers, SurviveBeingReleasedDuringADrag) {
  auto bar = Show(/*resizable=*/false, 500);
  const qelui::PointF32 to = bar->GetItemRect(3).Center();
  Press(bar, {.at = bar->GetItemRect(0).Center()});
  MoveTo(bar, {.at = to});
  // The window's reference goes first and the test's own next, so the bar can end while the drag
  // is still under way.
  mWindow.View().ChildRemove(bar);
  bar.reset();
  // There is no bar left to aim at, so the release goes to the window's view.
  Release(mWindow.View(), {.at = to});
  ProcessEvents();
}

TEST_F(ModeSwitchers, SurviveBeingReleasedDuringAPress) {
  auto bar = Show(/*resizable=*/false);
  const qelui::PointF32 at = bar->GetItemRect(1).Center();
  Press(bar, {.at = at});
  mWindow.View().ChildRemove(bar);
  bar.reset();
  ProcessEvents();
  // No release follows the press in this test, so the button is let go of here and isn't carried
  // into the next one.
  LetGoOfEverything();
}

TEST_F(ModeSwitchers, ShowTheHostsPictureOnTheGlyphAndAnotherWhileTheChosenModeIsHidden) {
  // Blue squares 12 and 6 wide. About the glyph's centre they reach 6 and 3 to each side, so a
  // pixel 4 off the centre is blue in the larger alone, and one 1 off is blue in both.
  const MemoryResources pictures{{u"VR_ExtendedWorkspaceOptions_Lg_N.png", BluePng(12)},
                                 {u"P_ExtendedWorkspaceOptions_Lg_E.png", BluePng(6)}};
  qelui::utility::SetResourceManager(&pictures);
  // Declared after the pictures, so it runs before they are destroyed and the resource manager
  // isn't left pointing at them.
  const auto restore = qScopeGuard([] { qelui::utility::SetResourceManager(&SampleIcons()); });
  const auto bar = Show(/*resizable=*/false, 200);
  const auto isBlue = [&](int dx) {
    return Screenshot(bar).pixelColor(200 - 13 + dx, 15) == QColor(Qt::blue);
  };
  EXPECT_TRUE(isBlue(4));
  // Item 3 doesn't fit into 200, so the chosen mode is now a hidden one and the glyph shows the
  // smaller picture.
  bar->SetValue(any_regular_t(3.0));
  EXPECT_FALSE(isBlue(4));
  EXPECT_TRUE(isBlue(1));
}

TEST_F(ModeSwitchers, DrawAnItemWithoutAValueAsNotChosen) {
  array_t items = kViews;
  // The item keeps its name but has no value, though 1.0, chosen below, would have been the value
  // in its place.
  items[1] = dictionary_t{{"name"_name, tamrel::string_t("Loose")}};
  const auto bar = Show(/*resizable=*/true, 400, items);
  bar->SetValue(any_regular_t(1.0));
  EXPECT_NO_THROW(Screenshot(bar));
  const ExpectedReports expected{"assertion failed: item.count(key_value)"};
  // Drawing tolerates the gap; asking for the value outright is reported and throws.
  EXPECT_THROW(bar->GetItemValue(1), std::out_of_range);
}

}  // namespace
}  // namespace qelvesklumo::controls
