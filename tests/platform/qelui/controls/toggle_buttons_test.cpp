/*
 * Drives the two-state buttons with clicks and keys and checks both their value and their picture.
 * A screenshot of the first state serves as the reference for later ones, so the steps inside a
 * test depend on their order. Where two pictures can't simply be compared, CountInk measures how
 * much is drawn.
 */
#include <qelui/controls/UI_DisclosureTriangleButton.h>
#include <qelui/controls/UI_GlyphButton.h>
#include <qelui/controls/UI_ToolBoxItem.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QImage>

namespace qelui::controls {
namespace {

using namespace test_support;
using enum ButtonValue;

// The number of pixels that are darker than the window's background.
int CountInk(const QImage& image) {
  // The corner pixel stands for the background, so nothing may be drawn there. The margin of 60
  // leaves out faint edge pixels.
  const QColor background = image.pixelColor(0, 0);
  int ink = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).lightness() + 60 < background.lightness()) ++ink;
    }
  }
  return ink;
}

template <typename Button>
class GlyphButtons : public testing::Test {};

using GlyphButtonTypes = testing::Types<UI_LinkButton, UI_LockButton>;
TYPED_TEST_SUITE(GlyphButtons, GlyphButtonTypes);

TYPED_TEST(GlyphButtons, DrawAGlyphForEachStateUntilTheyAreGivenAPicture) {
  HostWindow window;
  const auto button = window.Add(qelcore::utility::MakeRef<TypeParam>());
  EXPECT_EQ(button->GetImageRect(), (RectI32{0, 0, GlyphImage::kSide, GlyphImage::kSide}));

  const QImage off = Screenshot(button);
  EXPECT_GT(CountInk(off), 10);
  Click(button);
  EXPECT_EQ(button->GetValue(), kOn);
  const QImage on = Screenshot(button);
  EXPECT_NE(on, off);
  // The space bar goes to the control with the focus.
  Focus(button);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(button->GetValue(), kOff);

  // The button is off again by now, so `off` is the right reference: the supplied picture must
  // replace the glyph, and disconnecting the supplier must bring it back.
  auto supply = button->SetImageSupplyFunction(SupplyIcon);
  EXPECT_NE(Screenshot(button), off);
  supply.Disconnect();
  EXPECT_EQ(Screenshot(button), off);
}

TEST(ToolBoxItem, StaysInUntilItIsClickedAgain) {
  HostWindow window;
  const auto item = window.Add(MakeSample<UI_ToolBoxItemT<short>>(u"Brush"));
  item->SetToolID(7);
  const QImage out = Screenshot(item);
  Click(item);
  EXPECT_EQ(item->GetValue(), kOn);
  EXPECT_NE(Screenshot(item), out);
  Click(item);
  EXPECT_EQ(item->GetValue(), kOff);
  // The clicks change the value and leave the tool's number alone.
  EXPECT_EQ(item->GetToolID(), 7);
}

TEST(DisclosureTriangle, OpensAndClosesAndMayShowItsTextFirst) {
  HostWindow window;
  const auto triangle = window.Add(MakeSample<UI_DisclosureTriangleButton>(u"&Advanced"));
  EXPECT_EQ(triangle->GetText(), u"Advanced");
  const QImage closed = Screenshot(triangle);
  Click(triangle);
  EXPECT_EQ(triangle->GetValue(), kOn);
  const QImage open = Screenshot(triangle);
  EXPECT_NE(open, closed);
  // The mark taken out of "&Advanced" still works as the A key, which closes what the click
  // opened.
  PressKey(Qt::Key_A, utility::kOptionKey);
  EXPECT_EQ(triangle->GetValue(), kOff);

  // The triangle stands at the left, unless the text comes first.
  const auto leftInk = [&] {
    const QImage image = Screenshot(triangle);
    // Takes a new picture at each call and counts a strip just wider than the glyph, so text
    // moving into the triangle's place changes the number.
    return CountInk(image.copy(0, 0, GlyphImage::kSide + 4, image.height()));
  };
  const int triangleFirst = leftInk();
  triangle->SetTextBeforeTriangle(true);
  EXPECT_NE(leftInk(), triangleFirst);
}

}  // namespace
}  // namespace qelui::controls
