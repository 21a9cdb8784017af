/*
 * Checks an angle-and-roundness control and its preview, first through shared contracts and then
 * through tests of their own. Initialising the namespace-scope constants hands each control's
 * factory and sample edits to JoinControlContract, so those calls happen outside the test bodies.
 * The tests for the editable control share a fixture that places it in a window and writes each
 * interactive message as one letter, which lets a test compare a whole gesture with a short
 * string. The preview tests read the computed tips from GetTips and look at a screenshot as well.
 */
#include <qelui/controls/UI_BrushShape.h>
#include <qelui/controls/UI_BrushShapePreview.h>

#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Ink.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>

#include <limits>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::utility::kShiftKey;
using qelui::utility::ModKeys;
using Limits = std::numeric_limits<double>;

UI_BrushShapeSharedPtr MakeBrushShape() {
  auto shape = MakeRef<UI_BrushShape>();
  shape->UI_SetAccessibleName(u"Tip");
  return shape;
}

const bool kBrushShapeContract = JoinControlContract<UI_BrushShape>({
    .name = "BrushShape",
    .make = [] { return MakeBrushShape(); },
    .set =
        [](UI_BrushShape& shape) {
          shape.SetAngle(30);
          shape.SetRoundness(40);
        },
    .edit =
        [](UI_BrushShape& shape) {
          Drag(shape, {70, 40}, {40, 10});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Up); },
    .size = PointF32{80, 80},
});

class BrushShape : public testing::Test {
 protected:
  // The message's enum value indexes the string, so the letters must stay in the enum's order. A
  // finished drag starts with b and ends with f, and a cancelled one ends with x.
  BrushShape() {
    mShape->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps += "bcfx"[int(message.GetChangeMessage())]; });
  }

  // The window must be declared before the shape, because the shape's initialiser calls
  // mWindow.Add and members are initialised in order of declaration.
  HostWindow mWindow;
  UI_BrushShapeSharedPtr mShape = mWindow.Add(MakeBrushShape(), {10, 10, 81, 81});
  std::string mSteps;
};

// The centre of an 81 × 81 control is in the middle of the pixel (40, 40).
TEST_F(BrushShape, TurnsTowardThePointerAndFlattensByItsHandles) {
  // The pointer ends straight above the centre. Angles grow anticlockwise although y grows
  // downwards, so this is 90 and not -90.
  Drag(*mShape, {70, 40}, {40, 10});
  EXPECT_EQ(mShape->GetAngle(), 90);
  EXPECT_EQ(mSteps.front(), 'b');
  EXPECT_EQ(mSteps.back(), 'f');

  // The end point is 20 left of the centre and 20 below it, which is exactly -135 degrees.
  Drag(*mShape, {55, 40}, {20, 60}, ModKeys(kShiftKey));
  EXPECT_EQ(mShape->GetAngle(), -135);

  mShape->SetAngle(0);
  const auto [top, bottom] = mShape->GetRoundnessHandles();
  EXPECT_LT(top.y, bottom.y);
  // At angle 0 the long axis is horizontal, so only the vertical distance counts: 40 - 30 = 10.
  // The 3 pixels sideways must neither change the roundness nor turn the shape.
  Drag(*mShape, top, {top.x + 3, 30});
  // 10 pixels off the long axis, whose half is 33.
  EXPECT_NEAR(mShape->GetRoundness(), 10.0 / 33 * 100, 1e-9);
  EXPECT_EQ(mShape->GetAngle(), 0);
}

TEST_F(BrushShape, EscapeBringsBackTheShapeFromBefore) {
  mShape->SetRoundness(50);
  // A press alone already turns the shape: 30 pixels below the centre gives -90. The button stays
  // down, so that Escape arrives in the middle of the gesture.
  Press(*mShape, {.at = PointF32{40, 70}});
  EXPECT_EQ(mShape->GetAngle(), -90);
  PressKey(Qt::Key_Escape);
  EXPECT_EQ(mShape->GetAngle(), 0);
  EXPECT_EQ(mShape->GetRoundness(), 50);
  // The press gives b and c; bringing back the old shape gives another c before the x.
  EXPECT_EQ(mSteps, "bccx");
  LetGoOfEverything();
}

TEST_F(BrushShape, ArrowsTurnAndFlattenItWithinTheirRanges) {
  Focus(*mShape);
  const struct {
    Qt::Key key;
    ModKeys keys;
    double angle, roundness;
  } presses[] = {
      {Qt::Key_Right, {}, 1, 100},
      {Qt::Key_Up, {}, 1, 100},
      {Qt::Key_Down, ModKeys(kShiftKey), 1, 90},
      {Qt::Key_Left, ModKeys(kShiftKey), -9, 90},
  };
  for (const auto& [key, keys, angle, roundness] : presses) {
    PressKey(key, keys);
    EXPECT_EQ(mShape->GetAngle(), angle);
    EXPECT_EQ(mShape->GetRoundness(), roundness);
  }
  // One step gives 180.5, which wraps to 180.5 - 360 = -179.5.
  mShape->SetAngle(179.5);
  PressKey(Qt::Key_Right);
  EXPECT_EQ(mShape->GetAngle(), -179.5);
}

TEST_F(BrushShape, TakesAnyNumberAndInitBringsItIntoRange) {
  for (const double odd : {Limits::quiet_NaN(), Limits::infinity(), -1e300, 540.0}) {
    mShape->SetAngle(odd);
    mShape->SetRoundness(odd);
    // The drawing comes before Init, so it has to cope with the raw number.
    EXPECT_FALSE(Screenshot(*mShape).isNull());
    mShape->Init();
    EXPECT_TRUE(mShape->GetAngle() >= -180 && mShape->GetAngle() < 180) << odd;
    EXPECT_TRUE(mShape->GetRoundness() >= 0 && mShape->GetRoundness() <= 100) << odd;
  }
  // These are the results for 540, the last number of the loop. 540 - 360 = 180, and as 180 itself
  // is outside the half-open range it becomes -180; the roundness stops at 100.
  EXPECT_EQ(mShape->GetAngle(), -180);
  EXPECT_EQ(mShape->GetRoundness(), 100);
}

UI_BrushShapePreviewSharedPtr MakePreview(double diameter, bool variation) {
  // The first two numbers are the angle and the roundness in percent. The 40 after the diameter
  // lets a varied tip shrink by up to 40 percent, hence the factor 0.6 in the test below.
  auto preview = MakeRef<UI_BrushShapePreview>(30, 50, diameter, 40, 20, 30, variation);
  preview->UI_SetAccessibleName(u"Preview");
  return preview;
}

const bool kBrushShapePreviewContract = JoinControlContract<UI_BrushShapePreview>({
    .name = "BrushShapePreview",
    .make = [] { return MakePreview(20, true); },
    .set = [](UI_BrushShapePreview& preview) { preview.SetAngle(60); },
    .size = PointF32{150, 50},
});

TEST(BrushShapePreview, ShowsOneTipOrARowOfVariedOnes) {
  HostWindow window;
  const auto preview = window.Add(MakePreview(30, false), {10, 10, 150, 50});
  ASSERT_EQ(preview->GetTips().size(), 1U);
  const auto tip = preview->GetTips().front();
  EXPECT_EQ(tip.width, 30);
  // 50 percent of the width of 30.
  EXPECT_EQ(tip.height, 15);
  EXPECT_EQ(tip.angle, 30);
  const QRect ink = ToLogical(InkBounds(Screenshot(*preview)), Screenshot(*preview));
  // Turned by 30 degrees, the long axis alone spans 30 × cos 30° ≈ 26 pixels, so 20 leaves some
  // margin.
  EXPECT_GT(ink.width(), 20);

  preview->SetShowVariation(true);
  const auto tips = preview->GetTips();
  ASSERT_GT(tips.size(), 3U);
  EXPECT_NE(tips[1].width, tips[2].width);
  EXPECT_NE(tips[1].angle, tips[2].angle);
  for (const auto& varied : tips) {
    EXPECT_LE(varied.width, 30);
    EXPECT_GE(varied.width, 30 * 0.6F);
    // The centre less or plus half the width must stay within the preview's 150.
    EXPECT_GE(varied.centre.x - varied.width / 2, 0);
    EXPECT_LE(varied.centre.x + varied.width / 2, 150);
  }
}

TEST(BrushShapePreview, DrawsAnyNumbersWithinItself) {
  HostWindow window;
  const auto preview = window.Add(MakePreview(0, true), {10, 10, 150, 50});
  // A diameter of 0 gives no tips at all, even with the variation on.
  EXPECT_TRUE(preview->GetTips().empty());
  for (const double odd : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e300}) {
    preview->SetAngle(odd);
    preview->SetRoundness(odd);
    // The numbers that are not finite go to the other settings while the diameter stays at 20;
    // 1e300 goes to the diameter too.
    preview->SetDiameter(odd == 1e300 ? odd : 20);
    preview->SetDiameterVariation(odd);
    preview->SetAngleVariation(odd);
    preview->SetRoundnessVariation(odd);
    EXPECT_FALSE(Screenshot(*preview).isNull());
    for (const auto& tip : preview->GetTips()) {
      // A NaN width or height would fail as well, since comparisons with NaN are false.
      EXPECT_TRUE(std::isfinite(tip.angle) && tip.width <= 44 && tip.height >= 1) << odd;
    }
  }
}

}  // namespace
}  // namespace qelui::controls
