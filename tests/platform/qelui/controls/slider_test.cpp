/*
 * Checks the slider and the scale behind it, which converts between a fraction of the track and a
 * value. The scale is tested on its own with numbers, then the control is pressed, dragged,
 * wheeled and stepped in a host window. The fixture collects the interactive messages in mSteps,
 * so each gesture can be compared with a short string of steps. A range may run downward, and
 * several tests make sure that position, keys and wheel follow its first and last end instead of
 * the smaller and larger number.
 */
#include <qelui/controls/UI_Slider.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include <limits>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using Limits = std::numeric_limits<double>;

UI_SliderSharedPtr MakeSlider(SliderDirection direction = SliderDirection::kHorizontal) {
  auto slider = MakeRef<UI_Slider>(direction);
  slider->UI_SetAccessibleName(u"Volume");
  return slider;
}

const bool kSliderContract = JoinControlContract<UI_Slider>({
    .name = "Slider",
    .make = [] { return MakeSlider(); },
    .set =
        [](UI_Slider& slider) {
          // Leaves the value beyond the new range, since SetRange does not pull it in.
          slider.SetValue(70);
          slider.SetRange(0, 10);
        },
    .edit =
        [](UI_Slider& slider) {
          Drag(slider, {5, 10}, {80, 10});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
});

TEST(SliderScale, MapsBothWays) {
  const struct {
    double first, last;
    std::vector<NumberSegment> segments;
    double fraction, value;
  } cases[] = {
      {0, 10, {}, 0.25, 2.5},
      {10, 0, {}, 0.25, 7.5},
      {Limits::lowest(), Limits::max(), {}, 0.5, 0},
      {0, 1000, {{50, 10}, {75, 100}}, 0.25, 5},
      {0, 1000, {{50, 10}, {75, 100}}, 0.5, 10},
      {0, 1000, {{50, 10}, {75, 100}}, 0.875, 550},
      {0, 10, {{0, 0}, {50, 20}, {150, 5}, {100, 10}}, 0.5, 5},
  };
  for (const auto& [first, last, segments, fraction, value] : cases) {
    SliderScale scale;
    scale.SetRange(first, last);
    for (const NumberSegment segment : segments)
      scale.AddSegment(segment);
    EXPECT_DOUBLE_EQ(scale.ToValue(fraction), value);
    EXPECT_DOUBLE_EQ(scale.ToFraction(value), fraction);
  }
}

class Slider : public testing::Test {
 protected:
  Slider() {
    // The message's number indexes the letters: b when a gesture begins, c for a change, f when it
    // finishes and x when it is cancelled.
    mSlider->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps += "bcfx"[int(message.GetChangeMessage())]; });
  }

  HostWindow mWindow;
  // At this width a range of 100 spans about 200 units of thumb travel, so one unit moves the
  // value by about a half.
  UI_SliderSharedPtr mSlider = mWindow.Add(MakeSlider(), {10, 10, 215, 21});
  std::string mSteps;
};

TEST_F(Slider, KeepsWhatTheProgramSetsAndDrawsAnyOfIt) {
  mSlider->SetShowTicks(true);
  // An empty range, a falling one and ends that are huge, infinite or not a number must all leave
  // the value as set. Drawing, clicking and stepping have no expected result here; they only have
  // to get through.
  for (const double odd : {0.0, -3.5, 1e300, Limits::infinity(), Limits::quiet_NaN()}) {
    mSlider->SetValue(250.5);
    mSlider->SetRange(0, odd);
    EXPECT_EQ(mSlider->GetValue(), 250.5);
    mSlider->SetValue(odd);
    mSlider->SetLineSize(odd);
    Screenshot(mSlider);
    Click(mSlider);
    PressKey(Qt::Key_Right);
  }
}

TEST_F(Slider, ThumbStaysUntilItIsMovedAndStopsAtTheEnds) {
  mSlider->SetValue(50.2);
  // This is on the thumb but off its centre. The grip offset is kept, so the press changes nothing
  // and 20 units of movement add 10.
  Press(mSlider, {.at = PointF32{111, 10}});
  EXPECT_EQ(mSlider->GetValue(), 50.2);
  MoveTo(mSlider, {.at = PointF32{131, 10}});
  EXPECT_NEAR(mSlider->GetValue(), 60.2, 0.1);
  MoveTo(mSlider, {.at = PointF32{300, 90}});
  Release(mSlider, {.at = PointF32{300, 90}});
  EXPECT_EQ(mSlider->GetValue(), 100);
  EXPECT_EQ(mSteps, "bccf");
}

TEST_F(Slider, EscapeBringsBackTheValue) {
  mSlider->SetValue(5);
  Press(mSlider);
  // The thumb is far away at 5, so a press on the track brings it to the pointer at once.
  EXPECT_NEAR(mSlider->GetValue(), 50, 1);
  PressKey(Qt::Key_Escape);
  Release(mSlider);
  EXPECT_EQ(mSlider->GetValue(), 5);
  // The second c is the return to 5. The release after Escape adds no step.
  EXPECT_EQ(mSteps, "bccx");
}

TEST_F(Slider, ShownTicksPullTheThumb) {
  mSlider->SetTicks({51});
  mSlider->SetSnapOnTicks(true);
  Click(mSlider);
  // Hidden ticks do not attract the thumb, even with snapping on.
  EXPECT_LT(mSlider->GetValue(), 51);

  // Moves the thumb away, because a press on the thumb would leave the value alone.
  mSlider->SetValue(0);
  mSlider->SetShowTicks(true);
  Click(mSlider);
  EXPECT_EQ(mSlider->GetValue(), 51);
}

TEST_F(Slider, VerticalRangeRunsUpward) {
  const auto slider = mWindow.Add(MakeSlider(SliderDirection::kVertical), {10, 50, 21, 100});
  Click(slider, {.at = PointF32{10, 2}});
  EXPECT_EQ(slider->GetValue(), 100);
}

TEST_F(Slider, ARangeThatFallsIsDrawnAndDraggedFromItsFirstEnd) {
  mSlider->SetShowTicks(true);
  mSlider->SetValue(25);
  const QImage rising = Screenshot(mSlider);
  mSlider->SetRange(100, 0);
  // On a range from 100 to 0, the value 75 lies a quarter along, just where 25 lay before, so both
  // pictures must agree.
  mSlider->SetValue(75);
  EXPECT_EQ(Screenshot(mSlider), rising);

  Press(mSlider, {.at = PointF32{0, 10}});
  EXPECT_EQ(mSlider->GetValue(), 100);
  MoveTo(mSlider);
  EXPECT_NEAR(mSlider->GetValue(), 50, 0.5);
  MoveTo(mSlider, {.at = PointF32{300, 10}});
  Release(mSlider, {.at = PointF32{300, 10}});
  EXPECT_EQ(mSlider->GetValue(), 0);
  EXPECT_EQ(mSteps, "bcccf");
}

TEST_F(Slider, KeysAndWheelStep) {
  mSlider->SetRange(40, 0);
  mSlider->SetValue(20);
  mSlider->SetLineSize(0.25);
  TurnWheel(mSlider, 1);
  EXPECT_EQ(mSteps, "") << "The wheel is for the window until the slider has the focus.";

  Focus(mSlider);
  // Right, Up and PageUp go towards the last end, here 0, and Down goes back towards 40. Up at 0
  // stays there.
  const std::pair<Qt::Key, double> steps[] = {{Qt::Key_Right, 19.75}, {Qt::Key_Down, 20},
                                              {Qt::Key_PageUp, 10},   {Qt::Key_End, 0},
                                              {Qt::Key_Up, 0},        {Qt::Key_Home, 40}};
  for (const auto& [key, value] : steps) {
    PressKey(key);
    EXPECT_EQ(mSlider->GetValue(), value);
  }
  mSlider->SetSnapToIntegralValues(true);
  // The line size of 0.25 would give 39.5. With whole numbers each notch moves by 1, so two lead
  // from 40 to 38.
  TurnWheel(mSlider, 2);
  EXPECT_EQ(mSlider->GetValue(), 38);
}

TEST_F(Slider, AssistiveToolsReadAndSetTheNumber) {
  mSlider->SetValue(2.5);
  auto* accessible = QAccessible::queryAccessibleInterface(mSlider->UI_GetPlatformView());
  EXPECT_EQ(accessible->text(QAccessible::Value), "2.5");
  // Goes through the same limits and steps as a user's edit, so 120 becomes 100 and a complete
  // gesture is reported.
  accessible->valueInterface()->setCurrentValue(120);
  EXPECT_EQ(mSlider->GetValue(), 100);
  EXPECT_EQ(mSteps, "bcf");
}

}  // namespace
}  // namespace qelui::controls
