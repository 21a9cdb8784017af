// Controls without a skin of their own draw in the very colours of their design in the light
// palette, and in the palette's roles in a dark one.

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/UI_ClickView.h>
#include <qelui/controls/UI_ReferencePoint.h>
#include <qelui/skins/ControlSkins.h>
#include <qelui/ui/ColorID.h>
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/controls/UI_ColorManagedImage.h>
#include <tests/support/ScopedSkin.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::PointF32;

// Float channels from 0 to 1 become a Qt colour. Callers compare its rgb(), which is opaque, so
// the colour's own alpha plays no part.
QColor Shown(const qelui::paint::ColorRGBA& color) {
  return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

TEST(LightPalette, DrawsAReferencePointWithoutASkinBlackOnWhite) {
  // The null skin holds while this object lives, so it must outlast both palette passes below.
  const ScopedSkin<qelui::controls::UI_ReferencePoint> unskinned(nullptr);
  InLightAndDark([](bool dark) {
    HostWindow window;
    const auto point = window.Add(MakeRef<qelui::controls::UI_ReferencePoint>(24, 24, u"Anchor"));
    point->SetSelectedSquareID(0);
    SaveScreenshot(window.Widget(), dark ? "ref-point-plain-dark" : "ref-point-plain-light");
    const QImage shown = Screenshot(*point);
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    if (dark) {
      // The dark palette's own shade may change, so darker than middle grey is enough there. The
      // light one must match to the bit.
      EXPECT_LT(qGray(middle.rgb()), 128);
    } else {
      EXPECT_EQ(middle, QColor(Qt::white));
      // The squares' outline.
      int darkest = 255;
      // The outline's column isn't assumed: the middle row is searched for its darkest pixel, and
      // 0 means that some pixel is pure black.
      for (int x = 0; x < shown.width(); ++x)
        darkest = std::min(darkest, qGray(shown.pixel(x, shown.height() / 2)));
      EXPECT_EQ(darkest, 0);
    }
  });
}

TEST(LightPalette, FillsAClickViewWithoutASkinWithThePlainHighlight) {
  const ScopedSkin<qelui::controls::UI_ClickView> unskinned(nullptr);
  InLightAndDark([](bool dark) {
    HostWindow window({200, 60});
    const auto view =
        window.Add(MakeRef<qelui::controls::UI_ClickView>(), qelui::RectF32{10, 10, 120, 30});
    view->SetShowHighlight(true);
    // The pointer first rests at (1, 1), outside the view that begins at (10, 10), so that the
    // next move enters it and brings up the highlight.
    MoveTo(window.Widget(), {.at = PointF32{1, 1}});
    MoveTo(view);
    SaveScreenshot(window.Widget(), dark ? "click-view-plain-dark" : "click-view-plain-light");
    const QImage shown = Screenshot(*view);
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2),
              Shown(view->GetColor(qelui::ui::ColorID::kPlainHighlight)).rgb())
        << dark;
  });
}

TEST(LightPalette, FramesAColourManagedImageInBlackAndInTheOutlineOfADarkPalette) {
  InLightAndDark([](bool dark) {
    HostWindow window;
    const auto image = window.Add(MakeRef<UI_ColorManagedImage>(), qelui::RectF32{0, 0, 20, 20});
    image->SetDisplayBorder(true);
    const QImage shown = Screenshot(*image);
    // The screenshot may hold several pixels per unit. For an image 40 pixels wide the scale is 2,
    // and row 10 * 2 = 20 is still halfway down.
    const int scale = shown.width() / 20;
    EXPECT_EQ(
        shown.pixel(0, 10 * scale),
        dark ? Shown(qelui::controls::GetOutlineColor(*image)).rgb() : QColor(Qt::black).rgb());
    // One unit in from the left edge, just past the border sampled above.
    EXPECT_EQ(shown.pixel(scale, 10 * scale), QColor(Qt::white).rgb())
        << "the inset line stands out in both";
  });
}

}  // namespace
}  // namespace qelvesklumo::controls
