/*
 * Measures and places a display text in a test window and compares the outcome with a plain static
 * text or with rendered pixels. The first test uses a static text as its yardstick for width and
 * height. The second gives the control a guide far wider than its name needs and looks for the
 * leftmost dark pixel.
 */
#include <qelui/controls/UI_StaticText.h>
#include <qelvesklumo/controls/UI_DisplayText.h>
#include <qelvesklumo/view/widget/LayoutConversion.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>

#include <QImage>

#include <gtest/gtest.h>

namespace qelvesklumo::controls {
namespace {

using qelcore::utility::MakeRef;
using qelui::controls::UI_StaticText;

int MeasuredWidth(UI_StaticText& text) {
  qelui::ui::LayoutExtents extents;
  text.DoMeasure(extents);
  return Convert(extents).width();
}

TEST(DisplayText, MeasuresACountOfCharactersAsTwiceAsManyZeros) {
  test_support::HostWindow window;
  const auto display = window.Add(MakeRef<UI_DisplayText>(4), qelui::RectF32{0, 0, 200, 20});
  // Whatever it shows, one line or two.
  display->SetValue(u"Ready\nSteady");
  // Replaces the count of 4 given to the constructor, so the width to expect is that of 2 * 3 = 6
  // zeros, whatever the value's two lines hold.
  display->SetCharacterCount(3);
  tamrel::extents_t extents;
  display->measure(extents);

  const auto sample = window.Add(MakeRef<UI_StaticText>(), qelui::RectF32{0, 30, 200, 20});
  sample->SetValue(u"000000");
  EXPECT_EQ(extents.width(), MeasuredWidth(*sample));
  qelui::ui::LayoutExtents sampleExtents;
  sample->DoMeasure(sampleExtents);
  EXPECT_EQ(extents.height(), Convert(sampleExtents).height() + 1);
  EXPECT_EQ(display->GetValueText().GetValue(), u"Ready\nSteady");
}

// A name placed in the wider room of a guide that it shares with other rows starts at the left, as
// a text does.
TEST(DisplayText, LeavesItsNameAlignedAsAnyText) {
  test_support::HostWindow window({300, 40});
  const auto display = window.Add(MakeRef<UI_DisplayText>(4), qelui::RectF32{0, 0, 260, 20});
  display->SetName(u"Size:");
  display->SetValue(u"12");
  tamrel::extents_t extents;
  display->measure(extents);
  // A natural guide under 60 leaves at least 60 spare when the guide is placed at 120. Without
  // that room a centred or right-aligned name could pass the last check too.
  ASSERT_LT(extents.horizontal().guide_set_m.front(), 60);
  tamrel::place_data_t place;
  place.width() = 260;
  place.height() = extents.height();
  place.horizontal().guide_set_m = {120};
  display->place(place);

  const QImage image = test_support::Screenshot(display->GetNameText());
  const int scale = image.width() / 120;
  // The full width stands for no ink found, so a blank picture gives 120 * scale and fails the
  // limit of 8 * scale.
  int firstInk = image.width();
  for (int x = 0; x < image.width() && firstInk == image.width(); ++x) {
    for (int y = 0; y < image.height(); ++y) {
      if (qGray(image.pixel(x, y)) < 128) {
        firstInk = x;
        break;
      }
    }
  }
  EXPECT_LT(firstInk, 8 * scale);
}

}  // namespace
}  // namespace qelvesklumo::controls
