/*
 * Checks the controls that show or choose colours: a swatch that opens a colour dialog, a slider
 * over a gradient, and a pair of swatches with swap and defaults buttons. Factory functions build
 * each control with known colours, both for the shared contracts and for the tests here. Most
 * checks compare single pixels of a screenshot with those colours. Dialogs are modal, so the code
 * that answers one is set up before the click that opens it.
 */
#include <qelui/controls/UI_ColorRamp.h>
#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/paint/ColorManagedPainting.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/ui/WhenModal.h>

#include <gtest/gtest.h>
#include <QAccessible>
#include <QWidget>

#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using paint::ColorRGBA;
using qelcore::utility::MakeRef;

paint::AbstractColorPtr Plain(float red, float green, float blue) {
  return MakeRef<paint::UnManagedRGBA>(red, green, blue);
}

UI_SwatchSharedPtr MakeSwatch() {
  auto swatch = MakeRef<UI_Swatch>();
  swatch->UI_SetToolTip(u"Ink");
  swatch->SetValue(Plain(1, 0, 0));
  // An odd size has one exact middle pixel, and DrawsItsColourInsideTheBorderAndTheInset reads it.
  swatch->UI_SetLocalRectF({0, 0, 21, 21});
  return swatch;
}

// A gradient from black to white, as a colour management would make it.
class Gradient final : public paint::AbstractImage {
 public:
  bool NeedsColorManagement() const override { return true; }
  // Writes the gradient in the form that the destination profile asks for. Black is the first
  // stop, and the ramp tests rely on that when they expect the start to be dark.
  void Convert(const paint::ImageDestinationProfile& profile, void* output) const override {
    const ColorRGBA stops[] = {paint::kBlack, paint::kWhite};
    paint::WriteGradientImage(profile, stops, output);
  }
};

// The direction is that of the thumb: pointing up gives a horizontal ramp and pointing right a
// vertical one.
UI_ColorRampSharedPtr MakeRamp(SliderDirection direction = SliderDirection::kPointsUp) {
  auto ramp = MakeRef<UI_ColorRamp>(direction);
  ramp->UI_SetAccessibleName(u"Hue");
  ramp->UpdateGradient(MakeRef<Gradient>());
  return ramp;
}

UI_ColorSwatchPairSharedPtr MakePair() {
  auto pair = MakeRef<UI_ColorSwatchPair>();
  pair->UI_SetToolTip(u"Colours");
  pair->SetFirstValue(Plain(0, 0, 0));
  pair->SetSecondValue(Plain(1, 1, 1));
  return pair;
}

const bool kSwatchContract = JoinControlContract<UI_Swatch>({
    .name = "Swatch",
    .make = [] { return MakeSwatch(); },
    .set = [](UI_Swatch& swatch) { swatch.SetValue(Plain(0, 0, 1)); },
    .edit =
        [](UI_Swatch& swatch) {
          // A disabled swatch opens no dialog, so no answer is prepared for one. Otherwise the
          // answer must be ready first, because the click doesn't return until the dialog is
          // closed.
          if (swatch.IsDisabled()) return Click(swatch);
          const WhenModal user(TypeColour("#336699"));
          Click(swatch);
        },
    .editByKeyboard =
        [] {
          const WhenModal user(TypeColour("#336699"));
          PressKey(Qt::Key_Space);
        },
});

const bool kColorRampContract = JoinControlContract<UI_ColorRamp>({
    .name = "ColorRamp",
    .make = [] { return MakeRamp(); },
    .set = [](UI_ColorRamp& ramp) { ramp.SetValue(40); },
    .edit =
        [](UI_ColorRamp& ramp) {
          Drag(ramp, {5, 10}, {80, 10});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
});

const bool kColorSwatchPairContract = JoinControlContract<UI_ColorSwatchPair>({
    .name = "ColorSwatchPair",
    .make = [] { return MakePair(); },
    .set = [](UI_ColorSwatchPair& pair) { pair.SetFirstValue(Plain(0, 1, 0)); },
});

TEST(Swatch, TakesTheOpaqueColourThatTheUserPicks) {
  HostWindow window;
  const auto swatch = window.Add(MakeSwatch());
  int changes = 0;
  const auto changed = swatch->NotifyWhenChanged([&](const auto&) { ++changes; });
  {
    const WhenModal user(TypeColour("#00ff00"));
    Click(*swatch);
  }
  EXPECT_EQ(paint::ToDisplayColor(swatch->GetValue().get()), (ColorRGBA{0, 1, 0, 1}));
  EXPECT_EQ(changes, 1);
  PressKey(Qt::Key_Tab);

  // Escape in the dialog must leave both the colour and the number of messages as they were.
  const WhenModal cancel(PressInDialog(Qt::Key_Escape));
  Click(*swatch);
  EXPECT_EQ(paint::ToDisplayColor(swatch->GetValue().get()), (ColorRGBA{0, 1, 0, 1}));
  EXPECT_EQ(changes, 1) << "cancelled";
}

TEST(Swatch, DrawsItsColourInsideTheBorderAndTheInset) {
  HostWindow window;
  const auto swatch = window.Add(MakeSwatch());
  const QImage drawn = Screenshot(*swatch);
  const QColor middle = drawn.pixelColor(drawn.rect().center());
  EXPECT_EQ(middle, QColor(Qt::red));
  // The outermost pixel belongs to the border and the next one inwards to the inset, so neither
  // has the swatch's colour. Without the border the colour reaches the corner.
  EXPECT_NE(drawn.pixelColor(0, 0), QColor(Qt::red)) << "border";
  EXPECT_NE(drawn.pixelColor(1, 1), QColor(Qt::red)) << "inset";

  swatch->SetDisplayBorder(false);
  EXPECT_EQ(Screenshot(*swatch).pixelColor(0, 0), QColor(Qt::red));

  // A null colour is allowed and means that there is none; the old red must be gone.
  swatch->SetValue(nullptr);
  const QImage none = Screenshot(*swatch);
  EXPECT_NE(none.pixelColor(none.rect().center()), QColor(Qt::red));
}

TEST(ColorRamp, ShowsTheGradientAlongTheThumbsTravel) {
  HostWindow window;
  const auto ramp = window.Add(MakeRamp());
  ramp->SetRange(0, 1);
  EXPECT_EQ(ramp->UI_GetPreferredSize(), (PointF32{100, 13}));
  // The height is the thickness plus 8: a thickness of 9 gives 17, and the 13 from before matches
  // a thickness of 5.
  ramp->SetThickness(9);
  EXPECT_EQ(ramp->UI_GetPreferredSize(), (PointF32{100, 17}));
  ramp->UI_SetLocalRectF({0, 0, 100, 17});

  const QImage drawn = Screenshot(*ramp);
  const int y = 4;
  // The columns 8 and 91 are equally far from the two ends of the 100 pixels. The limits mirror
  // each other too: 40 above black and 255 - 215 = 40 below white.
  EXPECT_LT(drawn.pixelColor(8, y).value(), 40) << "dark at the start";
  EXPECT_GT(drawn.pixelColor(91, y).value(), 215) << "light at the end";

  // Moves the thumb from one end of the range to the other. The middle of the strip must not
  // change, while the picture as a whole must.
  ramp->SetValue(1);
  const QImage atEnd = Screenshot(*ramp);
  EXPECT_EQ(atEnd.pixelColor(50, y), drawn.pixelColor(50, y)) << "the strip stays";
  EXPECT_NE(atEnd, drawn) << "the thumb moved";
}

TEST(ColorRamp, AVerticalRampRunsFromTheBottom) {
  HostWindow window;
  const auto ramp = window.Add(MakeRamp(SliderDirection::kPointsRight));
  EXPECT_EQ(ramp->UI_GetPreferredSize(), (PointF32{13, 100}));
  ramp->SetRange(0, 10);
  ramp->UI_SetLocalRectF({0, 0, 13, 100});
  Focus(*ramp);
  // Up adds one step, from 0 to 1, as the value grows from the bottom to the top.
  PressKey(Qt::Key_Up);
  EXPECT_EQ(ramp->GetValue(), 1);
  const QImage drawn = Screenshot(*ramp);
  // Row 91 is near the bottom and must be dark; row 8 is near the top and must be light.
  EXPECT_LT(drawn.pixelColor(10, 91).value(), 40);
  EXPECT_GT(drawn.pixelColor(10, 8).value(), 215);
}

TEST(ColorSwatchPair, TellsOfEachPartAndChangesNothingItself) {
  HostWindow window;
  const auto pair = window.Add(MakePair());
  const auto black = pair->GetFirstValue();
  std::vector<std::string> clicks;
  // Makes a listener that notes the given part. The list is captured by reference, but the name by
  // copy, because the parameter is gone when the listener is called.
  const auto record = [&](std::string part) {
    return [&clicks, part](const auto&) { clicks.push_back(part); };
  };
  // The array holds the connections until the test ends.
  const ui::Connection connections[] = {
      pair->NotifyFirstSwatchClick(record("first")),
      pair->NotifySecondSwatchClick(record("second")),
      pair->NotifySwapButtonClick(record("swap")),
      pair->NotifyDefaultsButtonClick(record("defaults")),
  };
  // The points are near the four corners of the pair: the first swatch is at the top left, the
  // second at the bottom right, the swap button at the top right and the defaults button at the
  // bottom left.
  Click(*pair, {.at = PointF32{4, 4}});
  Click(*pair, {.at = PointF32{25, 25}});
  Click(*pair, {.at = PointF32{26, 3}});
  Click(*pair, {.at = PointF32{3, 26}});
  EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "swap", "defaults"}));
  // This compares pointers. Clicking the swap button reports the click but doesn't swap, so the
  // first value is still the same object.
  EXPECT_EQ(pair->GetFirstValue(), black) << "the very object";

  // The focus starts at the first child, and Tab must then visit the parts in the order in which
  // they were clicked.
  ASSERT_TRUE(pair->Children()[0]->UI_GainKeyboardFocus(ui::FocusReason::kProgram));
  for (const std::string part : {"first", "second", "swap", "defaults"}) {
    PressKey(Qt::Key_Space);
    EXPECT_EQ(clicks.back(), part);
    PressKey(Qt::Key_Tab);
  }

  pair->SetDisabled(true);
  Click(*pair, {.at = PointF32{4, 4}});
  // Four clicks by mouse and four by keyboard make 8; the click on the disabled pair adds none.
  EXPECT_EQ(clicks.size(), 8U);
}

TEST(ColorSwatchPair, InvertedDefaultsStandForEachOther) {
  const auto pair = MakePair();
  const auto first = Plain(0, 0, 0);
  const auto second = Plain(1, 1, 1);
  pair->SetDefaultFirstValue(first);
  pair->SetDefaultSecondValue(second);
  EXPECT_EQ(pair->GetDefaultFirstValue(), first);
  // Inverting exchanges what the two getters return. The checks compare pointers, so the very
  // objects that were set must come back.
  pair->SetInvertDefaults(true);
  EXPECT_EQ(pair->GetDefaultFirstValue(), second);
  EXPECT_EQ(pair->GetDefaultSecondValue(), first);

  EXPECT_EQ(pair->UI_GetPreferredSize(), (PointF32{30, 30}));
  pair->SetSmallMode(true);
  EXPECT_EQ(pair->UI_GetPreferredSize(), (PointF32{20, 20}));
  // Small mode also resizes the control itself, not just the size that it prefers.
  EXPECT_EQ(pair->UI_GetLocalRectF(false).Size(), (PointF32{20, 20}));
}

}  // namespace
}  // namespace qelui::controls
