/*
 * Drives the dial that sets an angle and an altitude, first as a bare control in a host window and
 * then as a widget bound to cells. The control's cases share a fixture that records change
 * messages as letters, so a whole interaction can be compared as one string. They cover the
 * pointer, wheel, keys, assistive tools, extreme numbers, tiny sizes and skins. The widget's cases
 * check that both cells follow the dial and the dial follows them, and how the script's options
 * are read.
 */
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/controls/LibrarySkins.h>
#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <tests/support/ScopedSkin.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QLineF>
#include <QScopeGuard>
#include <QWidget>

#include <cmath>
#include <limits>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;
using qelui::utility::kShiftKey;
using qelui::utility::ModKeys;
using Limits = std::numeric_limits<double>;

const ModKeys kShift(kShiftKey);

UI_AngleAltitudePickerSharedPtr MakePicker() {
  auto picker = MakeRef<UI_AngleAltitudePicker>();
  picker->UI_SetAccessibleName(u"Light direction");
  return picker;
}

// Initialising this constant enters the control into the shared contract tests, before main runs.
// The edit must change the value: the drag goes from the right of the dial to its top.
const bool kAngleAltitudePickerContract = JoinControlContract<UI_AngleAltitudePicker>({
    .name = "AngleAltitudePicker",
    .make = [] { return MakePicker(); },
    .set = [](UI_AngleAltitudePicker& picker) { picker.SetAngle(120); },
    .edit =
        [](UI_AngleAltitudePicker& picker) {
          Drag(picker, {80, 50}, {50, 10});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = PointF32{100, 100},
});

// Holds one picker in a window and a log of what it sends. The members are initialised in the
// order in which they are declared, so mWindow must stay above mPicker, which is added to it.
class AngleAltitudePicker : public testing::Test {
 protected:
  AngleAltitudePicker() {
    // The message's number picks the letter, so 0 to 3 are logged as b, c, f and x. The '!' comes
    // from the other notification; a complete edit reads "bcf!".
    mPicker->NotifyWhenChangedInteractively(
        [this](const auto& message) { mSteps += "bcfx"[int(message.GetChangeMessage())]; });
    mPicker->NotifyWhenChanged([this](const auto&) { mSteps += '!'; });
  }

  // The angle and the altitude under a press at `point`.
  std::pair<double, double> PressAt(PointF32 point, ModKeys keys = {}) {
    // Press and release are at the same point, so the result is that of the press alone, without a
    // drag.
    Press(*mPicker, {.at = point, .keys = keys});
    Release(*mPicker, {.at = point, .keys = keys});
    return {mPicker->GetAngle(), mPicker->GetAltitude()};
  }

  HostWindow mWindow;
  UI_AngleAltitudePickerSharedPtr mPicker = mWindow.Add(MakePicker(), {10, 10, 100, 100});
  std::string mSteps;
};

// The centre of a 100 × 100 dial is at (49.5, 49.5); single precision shows in the results.
TEST_F(AngleAltitudePicker, TurnsTheNeedleToThePointer) {
  // Location 2 puts the median at the right and direction 1 counts counterclockwise, so the top
  // reads 90; direction 0 makes it -90. With location 3 the median is at the top and the right
  // reads -90. A symmetric dial turns its other end to the pointer: 90 - 180 = -90. Shift snaps,
  // which removes the rounding error and gives exactly 90.
  const struct {
    PointF32 at;
    ModKeys keys;
    int median, location, direction;
    bool symmetric;
    double angle;
  } cases[] = {
      {{90, 49}, {}, 0, 2, 1, false, 0},          {{70, 28}, {}, 0, 2, 1, false, 45.0000013},
      {{49, 0}, {}, 0, 2, 1, false, 90.0000027},  {{49, 0}, kShift, 0, 2, 1, false, 90},
      {{0, 49}, {}, 0, 2, 1, false, 179.9999947}, {{49, 0}, {}, 0, 2, 1, true, -89.9999973},
      {{49, 0}, {}, 0, 2, 0, false, -90.0000027}, {{90, 49}, {}, 0, 3, 1, false, -90},
      {{90, 49}, {}, 45, 2, 1, false, 45},        {{49, 90}, {}, 0, 0, 1, false, 89.9999973},
  };
  for (const auto& [at, keys, median, location, direction, symmetric, angle] : cases) {
    // One picker serves all the cases, so every option is set anew each time and none is left over
    // from the case before.
    mPicker->SetRangeMedian(median);
    mPicker->SetRangeMedianLocation(location);
    mPicker->SetRotationDirection(direction);
    mPicker->SetSymmetric(symmetric);
    EXPECT_NEAR(PressAt(at, keys).first, angle, 1e-6) << at.x << ", " << at.y;
  }
}

TEST_F(AngleAltitudePicker, SnapsWithShiftAndRaisesTheAltitudeTowardTheCentre) {
  // 22 and 22.5 degrees from the right, about 30 pixels out.
  const auto snapped = [&](double degrees) {
    // The point is built from the centre pixel 49, with the sine subtracted because y grows
    // downwards.
    const double theta = degrees * std::acos(-1.0) / 180;
    const PointF32 at{static_cast<float>(49 + 30 * std::cos(theta)),
                      static_cast<float>(49 - 30 * std::sin(theta))};
    return PressAt(at, kShift).first;
  };
  // Shift rounds to the nearest multiple of 15: 20 / 15 = 1.33 goes down to 15, and 23.5 / 15 =
  // 1.57 goes up to 30.
  EXPECT_EQ(snapped(20), 15);
  EXPECT_EQ(snapped(23.5), 30);

  // The altitude falls evenly from 90 at the centre to 0 at a radius of 99 * 7 / 16 - 1 = 42.3125
  // pixels. At 95 the pointer is 46 pixels out, beyond that radius, and the altitude stays at 0.
  // At 70 it is 21 pixels out, which gives about 45.33. The press sets the altitude although this
  // case never enables it.
  EXPECT_EQ(PressAt({49, 49}).second, 90);
  EXPECT_EQ(PressAt({95, 49}).second, 0);
  // The altitude is worked out in double precision.
  EXPECT_DOUBLE_EQ(PressAt({70, 49}).second, (1 - 21 / (99 * 7 / 16.0 - 1)) * 90);
}

TEST_F(AngleAltitudePicker, DragsAndSendsEachStep) {
  mPicker->SetAltitudeEnabled(true);
  Press(*mPicker, {.at = PointF32{90, 49}});
  MoveTo(*mPicker, {.at = PointF32{49, 10}});
  EXPECT_NEAR(mPicker->GetAngle(), 90, 1e-5);
  Release(*mPicker, {.at = PointF32{49, 10}});
  EXPECT_EQ(mSteps, "bcf!");
  EXPECT_GT(mPicker->GetAltitude(), 0);

  // A cancelled drag leaves the needle where it was put.
  mSteps.clear();
  Press(*mPicker, {.at = PointF32{10, 49}});
  MoveTo(*mPicker, {.at = PointF32{49, 90}});
  PressKey(Qt::Key_Escape);
  // Escape ends the drag with neither 'f' nor '!', and the angle is not put back to the 90 from
  // before the press: it stays at the bottom, -90.
  EXPECT_EQ(mSteps, "bc");
  EXPECT_NEAR(mPicker->GetAngle(), -90, 1e-5);
  // The button pressed above was never released in this case, so it is let go here.
  LetGoOfEverything();
}

TEST_F(AngleAltitudePicker, TurnsByTheWheelAndTheArrows) {
  // With Shift, a notch goes to the next multiple of 15 in its direction, so 31 goes up to 45 or
  // down to 30, and 30, a multiple already, moves a full step. Without Shift a notch is one
  // degree, and the result wraps: 179.5 + 1 = 180.5 becomes -179.5.
  const struct {
    double from;
    float notches;
    ModKeys keys;
    double to;
  } cases[] = {{30, 1, kShift, 45},  {30, -1, kShift, 15},   {31, 1, kShift, 45},
               {31, -1, kShift, 30}, {179.5, 1, {}, -179.5}, {10, 2, {}, 12}};
  for (const auto& [from, notches, keys, to] : cases) {
    mPicker->SetAngle(from);
    TurnWheel(*mPicker, notches, {.keys = keys});
    EXPECT_NEAR(mPicker->GetAngle(), to, 1e-9) << from << " by " << notches;
  }
  // The wheel sends only 'c' steps: it opens no interaction and closes none.
  EXPECT_EQ(mSteps.find_first_not_of('c'), std::string::npos);

  Focus(*mPicker);
  mSteps.clear();
  mPicker->SetAngle(10);
  // Right turns 10 to 11, and Shift with Up then goes to the next multiple of 15. Each key is a
  // complete edit of its own, so the sequence appears twice.
  PressKey(Qt::Key_Right);
  PressKey(Qt::Key_Up, kShift);
  EXPECT_EQ(mPicker->GetAngle(), 15);
  EXPECT_EQ(mSteps, "bcf!bcf!");

  // With the altitude shown, Up and Down change that.
  mPicker->SetAltitudeEnabled(true);
  mPicker->SetAltitude(89.5);
  // The altitude stops at its limit where the angle would wrap: 89.5 + 1 gives 90. Shift with Down
  // then goes to the next lower multiple of 15, which is 75, and the angle keeps its 15.
  PressKey(Qt::Key_Up);
  EXPECT_EQ(mPicker->GetAltitude(), 90);
  PressKey(Qt::Key_Down, kShift);
  EXPECT_EQ(mPicker->GetAltitude(), 75);
  EXPECT_EQ(mPicker->GetAngle(), 15);
}

TEST_F(AngleAltitudePicker, AssistiveToolsReadAndSetTheAngle) {
  mPicker->SetAngle(30);
  auto* accessible = QAccessible::queryAccessibleInterface(mPicker->UI_GetPlatformView());
  EXPECT_EQ(accessible->role(), QAccessible::Dial);
  EXPECT_EQ(accessible->text(QAccessible::Value), "30");
  EXPECT_EQ(accessible->valueInterface()->maximumValue(), 180);
  // A value from outside the range is wrapped, 200 - 360 = -160, and is sent as a complete edit,
  // just as one from the keyboard.
  accessible->valueInterface()->setCurrentValue(200);
  EXPECT_EQ(mPicker->GetAngle(), -160);
  EXPECT_EQ(mSteps, "bcf!");
}

// What a cell may hold: the next turn brings it back into the range, at once.
TEST_F(AngleAltitudePicker, TakesAnyNumberAndDrawsIt) {
  // The setters take these values without complaint, so drawing and turning must cope with them.
  // At 7.5e17 neighbouring doubles are 128 apart, so adding one degree changes nothing; the number
  // has to be reduced to the range as well.
  for (const double odd :
       {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), 1e300, -1e308, 7.5e17}) {
    for (const bool altitude : {false, true}) {
      mPicker->SetAltitudeEnabled(altitude);
      mPicker->SetAngle(odd);
      mPicker->SetAltitude(odd);
      EXPECT_FALSE(Screenshot(*mPicker).isNull());
      TurnWheel(*mPicker, 1);
      // Every comparison with a NaN is false, so this also fails if the angle is still not a
      // number.
      EXPECT_TRUE(mPicker->GetAngle() >= -180 && mPicker->GetAngle() < 180) << odd;
    }
  }
  // From a NaN the notch leads to 0 and not to 1: there is no angle to add the step to.
  mPicker->SetAngle(Limits::quiet_NaN());
  TurnWheel(*mPicker, 1);
  EXPECT_EQ(mPicker->GetAngle(), 0);
}

// A script may give any whole number as the median; the dial still draws and follows the pointer.
TEST_F(AngleAltitudePicker, TakesTheLargestMedians) {
  // Half a turn added to the largest int, 2147483647, no longer fits in an int, so these two
  // medians try the arithmetic for the ends of the range.
  for (const int median : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    mPicker->SetRangeMedian(median);
    EXPECT_FALSE(Screenshot(*mPicker).isNull());
    Click(*mPicker, {.at = PointF32{2, 2}});
    EXPECT_TRUE(std::isfinite(mPicker->GetAngle())) << median;
  }
}

TEST_F(AngleAltitudePicker, AToySizeHasNoAltitude) {
  for (const qelui::RectF32 frame : {qelui::RectF32{0, 0, 0, 0}, qelui::RectF32{0, 0, 1.5F, -4}}) {
    mPicker->UI_SetLocalRectF(frame);
    mPicker->SetAltitudeEnabled(true);
    // The window is drawn here, not the picker, since a picker without an area has no picture of
    // its own.
    EXPECT_FALSE(Screenshot(mWindow.Widget()).isNull());
  }
  // With a side of 2, the radius used for the altitude would be 1 * 7 / 16 - 1 = -0.5625. Dividing
  // by it would give an altitude above 90, so the expected result is 0.
  mPicker->UI_SetLocalRectF({10, 10, 2, 2});
  const auto [angle, altitude] = PressAt({0, 0});
  EXPECT_EQ(altitude, 0);
  EXPECT_TRUE(std::isfinite(angle));
}

// Paints the lines black and every other part green, two colours that a pixel test can tell apart
// without knowing the theme.
class GreenSkin final : public qelui::skins::core::SkinInterface<UI_AngleAltitudePicker> {
 public:
  std::string GetName() const override { return "test::GreenSkin"; }
  qelui::paint::ColorRGBA GetColor(Part part, const qelui::ui::ThemeClient&) const override {
    return part == kLine ? qelui::paint::kBlack : qelui::paint::ColorRGBA{0, 1, 0, 1};
  }
};

TEST_F(AngleAltitudePicker, DrawsWithItsSkinWhereTheSetHasOne) {
  // The skin is static so that it outlives the scope that registers its address.
  static const GreenSkin skin;
  const ScopedSkin<UI_AngleAltitudePicker> skinned(&skin);

  const QImage shown = Screenshot(*mPicker);
  // Takes places on the 100 unit dial and scales them to the picture, which has more pixels on a
  // dense screen: at 200 pixels wide, x = 30 reads pixel 60.
  const auto at = [&](float x, float y) {
    return shown.pixelColor(static_cast<int>(x * shown.width() / 100),
                            static_cast<int>(y * shown.height() / 100));
  };
  // The first point lies on the face, clear of the needle; the second is the dot at the centre.
  EXPECT_EQ(at(30, 60), Qt::green);
  EXPECT_EQ(at(49.5F, 49.5F), Qt::black);
}

TEST_F(AngleAltitudePicker, ItsAltitudeCrossStandsOutOnTheLibrarysFace) {
  using qelui::skins::core::SkinKey;
  using Skin = skins::v4::V4AngleAltitudePickerSkin;
  auto& set = qelui::skins::core::SkinManager::GetDefaultSet();
  set.AddSkinsToSet(
      {{SkinKey<UI_AngleAltitudePicker>(), skins::v4::SkinSingleton<Skin>::Get().GetName()}});
  // The default set and the palette belong to the whole process, so both are put back however the
  // test ends. The guard copies the old palette when it is made and must therefore stand before
  // the call that sets the light one.
  const auto restore = qScopeGuard([&, old = QApplication::palette()] {
    set.AddSkinsToSet({{SkinKey<UI_AngleAltitudePicker>(), ""}});
    QApplication::setPalette(old);
  });
  QApplication::setPalette(qelui::ui::MakeLightPalette());
  mPicker->UI_SetLocalRectF({0, 0, 55, 55});
  mPicker->SetAltitudeEnabled(true);
  mPicker->SetAngle(30);
  mPicker->SetAltitude(40);

  // Pixels of the cross, away from the dot at the centre, that are clearly darker than the face.
  const QImage shown = Screenshot(*mPicker);
  // The reference grey is read below the centre, at (27, 44) in a picture of 55 pixels.
  const int face = qGray(shown.pixel(shown.width() / 2, shown.height() * 4 / 5));
  const QRect centre(shown.width() / 2 - 3, shown.height() / 2 - 3, 7, 7);
  int crossPixels = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // A pixel counts when it is outside the 7 × 7 square over the dot, at least 90 grey levels
      // darker than the face, and more than 3 pixels inside the edge. For 55 pixels that last
      // limit is 27.5 - 3 = 24.5 from the centre, which keeps a dark rim out of the count.
      crossPixels += !centre.contains(x, y) && qGray(shown.pixel(x, y)) <= face - 90 &&
                     QLineF(QPointF(x, y), centre.center()).length() < shown.width() / 2.0 - 3;
    }
  }
  // The number of pixels that a line covers grows with the density of the screen, so the least
  // number grows with it.
  EXPECT_GE(crossPixels, 8 * shown.devicePixelRatio());
}

}  // namespace
}  // namespace qelvesklumo::controls

namespace qelvesklumo {
namespace {

using namespace test_support;
using controls::UI_AngleAltitudePicker;
using qelui::PointF32;

const std::string kModel = "interface: angle: 0; altitude: 0; both: true;";

std::string Picker(std::string_view parameters, std::string_view identifier = "p") {
  return "angle_altitude_picker(identifier: '" + std::string(identifier) + "', " +
         std::string(parameters) + ");";
}

// The pixel `x` and `y` away from the centre of the dial.
PointF32 FromCentre(const UI_AngleAltitudePicker& picker, float x, float y) {
  // The centre pixel depends on whether the side is even: 100 gives 99 / 2 - 0.5 = 49, and 55
  // gives 55 / 2 - 0.5 = 27. The offsets are in pixels, with y downwards.
  const auto side = static_cast<int>(picker.UI_GetLocalRectF(false).width);
  const float centre = static_cast<float>(side - 1 + side % 2) / 2 - 0.5F;
  return {centre + x, centre + y};
}

TEST(AngleAltitudePickerWidget, DragSetsBothCellsAndTheCellsSetTheDial) {
  TestView view(kModel, Picker("bind: @angle, bind_altitude: @altitude, diameter: 12"));
  auto& picker = view.Control<UI_AngleAltitudePicker>("p");
  Press(picker, {.at = FromCentre(picker, 0, 0)});
  EXPECT_EQ(view.Cell("angle"), 0.0);
  EXPECT_EQ(view.Cell("altitude"), 90.0);
  // Taking the centre's own y away leads to row 0, the top edge, whatever size the diameter has
  // given the dial. There the angle is 90 and the altitude 0.
  const PointF32 top = FromCentre(picker, 0, -FromCentre(picker, 0, 0).y);
  MoveTo(picker, {.at = top});
  Release(picker, {.at = top});
  EXPECT_NEAR(view.Cell("angle").cast<double>(), 90, 1e-5);
  EXPECT_EQ(view.Cell("altitude"), 0.0);

  view.Set("angle", -30.0);
  view.Set("altitude", 45.0);
  EXPECT_EQ(picker.GetAngle(), -30);
  EXPECT_EQ(picker.GetAltitude(), 45);
}

// The wheel brings what a cell may hold back into the range, also a number too large to turn.
TEST(AngleAltitudePickerWidget, ACellsOddAngleComesBackIntoTheRange) {
  // The range is half a turn to either side of the median, so 90 gives -90 up to, but not
  // including, 270.
  TestView view(kModel, Picker("bind: @angle, range_median: 90"));
  auto& picker = view.Control<UI_AngleAltitudePicker>("p");
  for (const double odd : {std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(), 1e300, -7e15}) {
    view.Set("angle", odd);
    TurnWheel(picker, 1);
    const double angle = view.Cell("angle").cast<double>();
    EXPECT_TRUE(angle >= -90 && angle < 270) << odd;
  }
}

TEST(AngleAltitudePickerWidget, ReadsItsOptions) {
  // The median loses its fraction, 45.9 to 45. A location puts the median where the click goes, so
  // the three known ones read 0 there, and an unknown name counts as the right. A symmetric dial
  // reads 0 at the left, since its other end points right.
  const struct {
    std::string parameters;
    PointF32 towards;
    double angle;
  } cases[] = {
      {"range_median: 45.9", {1, 0}, 45},
      {"range_median_location: @up", {0, -1}, 0},
      {"range_median_location: @down", {0, 1}, 0},
      {"range_median_location: @left", {-1, 0}, 0},
      {"range_median_location: @sideways", {1, 0}, 0},
      {"rotation_direction: @clockwise", {0, 1}, 90},
      {"symmetric: true", {-1, 0}, 0},
  };
  for (const auto& [parameters, towards, angle] : cases) {
    TestView view(kModel, Picker("bind: @angle, " + parameters));
    auto& picker = view.Control<UI_AngleAltitudePicker>("p");
    Click(picker, {.at = FromCentre(picker, 10 * towards.x, 10 * towards.y)});
    EXPECT_NEAR(view.Cell("angle").cast<double>(), angle, 1e-5) << parameters;
  }
}

TEST(AngleAltitudePickerWidget, IsDisabledOnlyWhileNeitherCellMatters) {
  TestView view(
      "interface: a: 0; b: 0; on: true; off: false;"
      "output: result <== (on ? a : 0) + (off ? b : 0);",
      Picker("bind: @a, bind_altitude: @b"));
  EXPECT_TRUE(view.IsEnabled("p"));
  view.Set("on", false);
  EXPECT_FALSE(view.IsEnabled("p"));
  view.Set("off", true);
  EXPECT_TRUE(view.IsEnabled("p"));
}

TEST(AngleAltitudePickerWidget, HasTheSizeOfItsDiameterWhateverElseItIsGiven) {
  TestView view(kModel, "column() { static_text(name: 'Light:'); " +
                            Picker("bind: @angle, width: 300, diameter: 0") +
                            Picker("bind: @angle", "q") + "}");
  // The width of 300 has no effect, and a diameter of 0 is accepted and gives an empty frame. A
  // negative diameter fails the view.
  EXPECT_EQ(view.Frame("p").Size(), qelui::PointI32(0, 0));
  const qelui::RectI32 before = view.Frame("q");
  EXPECT_EQ(before.width, before.height);
  EXPECT_GT(before.width, 20);
  // Laying the view out a second time must not make the dial grow or move.
  view.Holder().Evaluate();
  EXPECT_EQ(view.Frame("q"), before);

  EXPECT_THROW(TestView(kModel, Picker("bind: @angle, diameter: -1")), std::exception);
}

}  // namespace
}  // namespace qelvesklumo
