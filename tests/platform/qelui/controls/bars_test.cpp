// The progress bar, the scroll bar, the text crawl, the search field, the toggle and the click
// view.

#include <qelui/controls/UI_ClickView.h>
#include <qelui/controls/UI_ProgressBar.h>
#include <qelui/controls/UI_ScrollBar.h>
#include <qelui/controls/UI_SearchBox.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/controls/UI_TextCrawl.h>
#include <qelui/controls/UI_Toggle.h>
#include <qelui/skins/ControlSkins.h>

#include <tests/support/ScopedSkin.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QProgressBar>

#include <limits>
#include <utility>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using Span = UI_ScrollBar::Value;

boost::intrusive_ptr<UI_StaticText> MakeText(std::u16string_view text) {
  auto view = MakeRef<UI_StaticText>();
  view->SetValue(qelcore::UTF16String(text));
  // One unit more than the measured width leaves some slack for rounding.
  view->UI_SetLocalRectF({0, 0, view->GetTextWidth() + 1, 16});
  return view;
}

UI_ScrollBarSharedPtr MakeScrollBar() {
  auto bar = MakeRef<UI_ScrollBar>();
  bar->UI_SetAccessibleName(u"Pan");
  // A value is a span and not a single position: the thumb reaches from 0 to 20 in a range of 0 to
  // 100, so it covers a fifth.
  bar->SetValue({0, 20});
  bar->SetRange({0, 100});
  return bar;
}

UI_ToggleSharedPtr MakeToggle() {
  // The first view belongs to kOn and the second to kOff, so the toggle starts out showing Grid.
  auto toggle = MakeRef<UI_Toggle>(MakeText(u"Grid"), MakeText(u"List"), ToggleMode::kOn, true);
  toggle->SetWantsKeyboardFocus(true);
  return toggle;
}

UI_ClickViewSharedPtr MakeClickView() {
  auto view = MakeRef<UI_ClickView>();
  view->UI_SetAccessibleName(u"Preset");
  view->ChildPushBack(MakeText(u"For the web"));
  // Without this the view could not take the focus, and the contract's Space key would not reach
  // it.
  view->SetWantsKeyboardFocus(true);
  return view;
}

const bool kScrollBarContract = JoinControlContract<UI_ScrollBar>({
    .name = "ScrollBar",
    .make = [] { return MakeScrollBar(); },
    .set =
        [](UI_ScrollBar& bar) {
          // This changes the length of the thumb from 20 to 30 as well as its place, which a
          // program may do and a drag does not.
          bar.SetValue({40, 70});
        },
    .edit =
        [](UI_ScrollBar& bar) {
          Drag(bar, {10, 8}, {60, 8});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = PointF32{120, 16},
});

const bool kSearchBoxContract = JoinControlContract<UI_SearchBox>({
    .name = "SearchBox",
    .make =
        [] {
          auto field = MakeRef<UI_SearchBox>();
          field->SetValue(u"sunset");
          field->UI_SetAccessibleName(u"Search");
          field->SetWantsKeyboardFocus(true);
          return field;
        },
    .set = [](UI_SearchBox& field) { field.SetValue(u"dawn"); },
    .edit =
        [](UI_SearchBox& field) {
          // The click brings the keyboard to the field. The edit by keyboard below has no control
          // to click, so its keys go to whatever has the focus.
          Click(field);
          Type("s");
          PressKey(Qt::Key_Return);
        },
    .editByKeyboard =
        [] {
          Type("s");
          PressKey(Qt::Key_Return);
        },
    .showsText = true,
});

const bool kToggleContract = JoinControlContract<UI_Toggle>({
    .name = "Toggle",
    .make = [] { return MakeToggle(); },
    .set = [](UI_Toggle& toggle) { toggle.SetValue(ToggleMode::kOff); },
    .edit = [](UI_Toggle& toggle) { Click(toggle); },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
});

const bool kClickViewContract = JoinControlContract<UI_ClickView>({
    .name = "ClickView",
    .make = [] { return MakeClickView(); },
    .edit = [](UI_ClickView& view) { Click(view); },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
    .size = PointF32{100, 30},
});

// Neither this control nor the text crawl names an edit, since their content comes from the
// program alone.
const bool kProgressBarContract = JoinControlContract<UI_ProgressBar>({
    .name = "ProgressBar",
    .make =
        [] {
          auto bar = MakeRef<UI_ProgressBar>();
          bar->UI_SetAccessibleName(u"Export");
          return bar;
        },
    .set = [](UI_ProgressBar& bar) { bar.SetProgress(3, 4); },
});

const bool kTextCrawlContract = JoinControlContract<UI_TextCrawl>({
    .name = "TextCrawl",
    .make =
        [] {
          auto crawl = MakeRef<UI_TextCrawl>();
          crawl->SetCrawlText(u"Tips and news");
          crawl->SetCrawlRate(60);
          return crawl;
        },
    .set = [](UI_TextCrawl& crawl) { crawl.SetCrawlText(u"More news"); },
    .size = PointF32{120, 40},
});

TEST(ProgressBar, ShowsAnyCountTruthfully) {
  HostWindow window;
  const auto bar = window.Add(MakeRef<UI_ProgressBar>(), {10, 10, 200, 20});
  // Casting to a reference throws if the platform view is of another class, so a wrong peer cannot
  // go unnoticed.
  const auto& peer = dynamic_cast<const QProgressBar&>(*bar->UI_GetPlatformView());
  const auto max = std::numeric_limits<std::uint64_t>::max();
  // A total of zero gives 0 without a division, and 9 of 4 is held at 1. Counts up to 64 bits do
  // not fit the int range of the Qt bar, so they have to be scaled and not passed on.
  const struct {
    std::uint64_t progress, total;
    double fraction;
  } cases[] = {{0, 0, 0},
               {5, 0, 0},
               {1, 4, 0.25},
               {std::uint64_t{1} << 39, std::uint64_t{1} << 40, 0.5},
               {max / 2, max, 0.5},
               {max, max, 1},
               {9, 4, 1}};
  for (const auto& [progress, total, fraction] : cases) {
    bar->SetProgress(progress, total);
    EXPECT_DOUBLE_EQ(bar->GetFraction(), fraction) << progress << " of " << total;
    // Qt shows a busy indicator when both limits are zero. Distinct limits also keep the division
    // below from being one by zero.
    EXPECT_LT(peer.minimum(), peer.maximum());
    // What is compared is the position between the limits, whatever scale the peer uses. The
    // tolerance covers the rounding to whole steps.
    EXPECT_NEAR(
        static_cast<double>(peer.value() - peer.minimum()) / (peer.maximum() - peer.minimum()),
        fraction, 1e-6);
  }
}

class ScrollBar : public testing::Test {
 protected:
  ScrollBar() {
    // Turns each change message into a letter by its number, in the order begin, change, finish,
    // cancel. A whole interaction can then be compared as one string.
    mBar->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps += "bcfx"[int(message.GetChangeMessage())]; });
  }

  // Must stay above mBar, whose initialiser already adds the bar to this window.
  HostWindow mWindow;
  UI_ScrollBarSharedPtr mBar = mWindow.Add(MakeScrollBar(), {10, 10, 216, 16});
  std::string mSteps;
};

TEST_F(ScrollBar, KeepsWhatTheProgramSetsAndDrawsAnyOfIt) {
  // These give an empty range, a reversed one, a huge one, and ends that are infinite or not a
  // number.
  const float odd[] = {0, -3.5F, 1e30F, std::numeric_limits<float>::infinity(),
                       std::numeric_limits<float>::quiet_NaN()};
  for (const float value : odd) {
    mBar->SetRange({0, value});
    mBar->SetValue({value, 5});
    // Checked before the click and the key, which may move the bar. NaN is unequal even to itself,
    // so the second half lets that case through.
    EXPECT_TRUE(mBar->GetValue().first == value || value != value);
    // Drawing, clicking and the key have no result to compare here. They just have to cope with
    // such numbers and return.
    Screenshot(mBar);
    Click(mBar);
    PressKey(Qt::Key_Right);
  }
}

TEST_F(ScrollBar, MovesWithinTheRangeAndKeepsTheThumbsLength) {
  Focus(mBar);
  PressKey(Qt::Key_Left);
  EXPECT_EQ(mBar->GetValue(), Span(0, 20));
  // At the start of the range there is nowhere to go, so no messages are sent, not even a
  // beginning.
  EXPECT_EQ(mSteps, "");
  PressKey(Qt::Key_PageDown);
  EXPECT_EQ(mBar->GetValue(), Span(10, 30));
  PressKey(Qt::Key_End);
  EXPECT_EQ(mBar->GetValue(), Span(80, 100));
  TurnWheel(mBar, 1);
  EXPECT_EQ(mBar->GetValue(), Span(77, 97));
  // Three moves took place, by PageDown, End and the wheel, each with its own begin, change and
  // finish. The length stayed 20 throughout, even at the end of the range, where the thumb stops
  // at 80 to 100.
  EXPECT_EQ(mSteps, "bcfbcfbcf");
}

TEST_F(ScrollBar, EscapeBringsBackTheValue) {
  Press(mBar, {.at = PointF32{30, 8}});
  MoveTo(mBar, {.at = PointF32{120, 8}});
  EXPECT_GT(mBar->GetValue().first, 20);
  // Pressed while the button is still down, so the drag is cancelled and the value from before it
  // returns.
  PressKey(Qt::Key_Escape);
  Release(mBar, {.at = PointF32{120, 8}});
  EXPECT_EQ(mBar->GetValue(), Span(0, 20));
  EXPECT_EQ(mSteps.front(), 'b');
  // The later release must not add a finish: a cancelled drag ends with the cancel message alone.
  EXPECT_EQ(mSteps.back(), 'x');
}

TEST_F(ScrollBar, AHeldArrowRepeats) {
  // In a bar 216 wide this point lies on the arrow at the far end. No further input follows, so
  // reaching 5 takes repeated steps.
  Press(mBar, {.at = PointF32{212, 8}});
  EXPECT_TRUE(WaitUntil([&] { return mBar->GetValue().first >= 5; }));
  Release(mBar, {.at = PointF32{212, 8}});
  const Span released = mBar->GetValue();
  // Gives a repeat that is still pending the chance to run, which would show as a changed value.
  ProcessEvents();
  EXPECT_EQ(mBar->GetValue(), released);
  EXPECT_EQ(mSteps.back(), 'f');
}

TEST(Toggle, ShowsTheViewOfItsModeCentred) {
  HostWindow window;
  const auto toggle = window.Add(MakeToggle(), {10, 10, 100, 28});
  const ui::UI_Node& grid = *toggle->GetView(ToggleMode::kOn);
  const ui::UI_Node& list = *toggle->GetView(ToggleMode::kOff);
  EXPECT_TRUE(grid.UI_IsShown());
  EXPECT_FALSE(list.UI_IsShown());
  const RectF32 frame = grid.UI_GetLocalRectF(true);
  // The toggle is 100 wide, so the middle of the shown view belongs at 50, give or take one for
  // rounding.
  EXPECT_NEAR(frame.x + frame.width / 2, 50, 1);

  int messages = 0;
  const auto counted = toggle->NotifyWhenChanged([&](const auto&) { ++messages; });
  toggle->SetValue(ToggleMode::kOff);
  EXPECT_TRUE(list.UI_IsShown());
  // A change by the program swaps the views without a message; the click that follows sends one.
  EXPECT_EQ(messages, 0);
  Click(toggle);
  EXPECT_TRUE(grid.UI_IsShown());
  EXPECT_EQ(messages, 1);
}

TEST(ClickView, ItsChildrenClickItAndItsPanelFollowsThePointer) {
  HostWindow window;
  const auto view = window.Add(MakeClickView(), {10, 10, 120, 40});
  int clicks = 0;
  const auto counted = view->NotifyWhenChanged([&](const auto&) { ++clicks; });
  // The click lands on the text inside, yet it has to count as a click on the view around it.
  Click(view->ChildGet(0));
  EXPECT_EQ(clicks, 1);

  view->SetShowHighlight(true);
  // The view begins at 10, 10, so this corner of the window is outside it and the picture is taken
  // without the highlight.
  MoveTo(window.Widget(), {.at = PointF32{1, 1}});
  const QImage resting = Screenshot(view);
  MoveTo(view);
  EXPECT_NE(Screenshot(view), resting);
}

// A highlight that a test can tell apart.
class RedHighlightSkin final : public skins::core::SkinInterface<UI_ClickView> {
 public:
  std::string GetName() const override { return "test::RedHighlightSkin"; }
  // Opaque and without green or blue, so its pixels pass the colour test below.
  paint::ColorRGBA GetHighlightColor(const ui::ThemeClient&) const override { return {1, 0, 0, 1}; }
};

TEST(ClickView, HighlightsInItsSkinsColourOrElseInAWashOfTheDesktops) {
  // Counts pixels with much red and little green. White and light grey are high in both, so they
  // are not counted.
  const auto reds = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x)
        count += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60 ? 1 : 0;
    }
    return count;
  };
  HostWindow window;
  const auto view = window.Add(MakeClickView(), {10, 10, 120, 40});
  view->SetShowHighlight(true);
  MoveTo(window.Widget(), {.at = PointF32{1, 1}});
  const QImage resting = Screenshot(view);
  MoveTo(view);
  EXPECT_NE(Screenshot(view), resting);
  // Without a skin of its own the highlight changes the picture but brings in no red.
  EXPECT_EQ(reds(Screenshot(view)), 0);

  static const RedHighlightSkin skin;
  const ScopedSkin<UI_ClickView> skinned(&skin);
  // The pointer has not moved since the last picture, so a repaint is requested for the new colour
  // to appear.
  view->UI_Invalidate();
  // The view measures 120 by 40, or 4800 pixels at a scale of one. A thin outline would have about
  // 320, so 1000 demands a filled area while leaving room for the text.
  EXPECT_GT(reds(Screenshot(view)), 1000);
}

TEST(TextCrawl, StandsStillWithoutARateAndStopsWhenHidden) {
  HostWindow window;
  const auto crawl = window.Add(MakeRef<UI_TextCrawl>(), {10, 10, 120, 40});
  crawl->SetCrawlText(u"Tips and news");
  // A text is not enough to set the crawl in motion; it needs a rate as well.
  EXPECT_FALSE(crawl->IsMoving());
  crawl->SetCrawlRate(600);
  EXPECT_TRUE(crawl->IsMoving());
  // The offset falls below zero as the text moves, so waiting for less than -5 proves real
  // movement and not just a flag.
  EXPECT_TRUE(WaitUntil([&] { return crawl->GetOffset() < -5; }));
  crawl->UI_Show(false);
  EXPECT_FALSE(crawl->IsMoving());
  crawl->UI_Show(true);
  // The rate outlives the hiding, so showing the view is enough to resume.
  EXPECT_TRUE(crawl->IsMoving());
  // A rate that is not a number counts as none and stops the movement.
  crawl->SetCrawlRate(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(crawl->IsMoving());
}

}  // namespace
}  // namespace qelui::controls
