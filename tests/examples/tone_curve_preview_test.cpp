// The tone-curve panel's preview, as a person uses it: the program's picture shows in it, and
// grows and moves by mouse and by keyboard.

#include <examples/tone_curve/PreviewHost.h>
#include <examples/tone_curve/TonePicture.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelvesklumo/controls/UI_Preview.h>
#include <qelvesklumo/controls/UI_PreviewPreview.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/view/TestView.h>

#include <gtest/gtest.h>
#include <QImage>

namespace test_support {
namespace {

using qelui::PointF32;
using qelvesklumo::controls::UI_Preview;

class ToneCurvePreview : public testing::Test {
 protected:
  // What the picture has at (x, y), as the screen shows it.
  QRgb PictureAt(int x, int y) const {
    const std::uint8_t* rgba = &mPicture.rgba[(std::size_t(y) * mPicture.width + x) * 4];
    return qRgb(rgba[0], rgba[1], rgba[2]);
  }

  UI_Preview& Preview() const { return mView.Control<UI_Preview>("picture"); }
  QImage Shown() const { return Screenshot(Preview().GetDrawingArea()); }

  const tone_curve::Picture mPicture = tone_curve::MakePicture();
  tone_curve::PreviewHost mHost{mPicture};
  ScopedColorManagement mManagement{[this](const auto& profile, const auto& data, void* output) {
    mHost(profile, data, output);
  }};
  TestView mView{ReadExample("tone_curve.vsk"), ReadExample("tone_curve.lumo")};
};

TEST_F(ToneCurvePreview, ShowsThePictureAndZoomsAndPansByMouseAndKeys) {
  // The picture fills the area's width, in the middle of its height.
  QImage shown = Shown();
  ASSERT_EQ(shown.width(), mPicture.width);
  const int top = (shown.height() - mPicture.height) / 2;
  ASSERT_EQ(top, 25);
  for (const auto& [x, y] : {std::pair(5, 5), std::pair(217, 104), std::pair(300, 190)}) {
    EXPECT_EQ(shown.pixel(x, top + y), PictureAt(x, y)) << x << ", " << y;
  }

  // Twice as large, about the middle.
  Click(Preview().GetZoomInButton());
  shown = Shown();
  EXPECT_EQ(shown.pixel(200, 125), PictureAt(180, 100));
  EXPECT_EQ(shown.pixel(120, 85), PictureAt(140, 80));

  // A drag moves the picture with the pointer, each step by whole pixels toward zero (here four
  // steps of 10 across and 2.5 up, which move it 8 up), and the arrow keys in their direction.
  Drag(Preview().GetDrawingArea(), {100, 100}, {140, 90});
  PressKey(Qt::Key_Down);
  EXPECT_EQ(mHost.GetPanX(), 40);
  EXPECT_EQ(mHost.GetPanY(), 2);
  shown = Shown();
  EXPECT_EQ(shown.pixel(200, 125), PictureAt(160, 99));

  // The wheel and the keys zoom back; beyond the picture the area is grey.
  TurnWheel(Preview().GetDrawingArea(), -1);
  PressKey(Qt::Key_Minus);
  EXPECT_EQ(Preview().GetPreviewState().zoom, 0.5);
  shown = Shown();
  EXPECT_EQ(shown.pixel(2, 2), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace test_support
