/*
 * Checks the link control as an indicator and as a button, mostly by reading pixels from
 * screenshots. The fixture shows a link 40 wide and 60 high that starts out linked, and counts the
 * changes it reports. Tests then set the row positions, switch the value or act as a user would,
 * and look for dark pixels where the bracket or icon should be. The last test swaps the
 * application's palette and resources, and puts both back when it ends.
 */
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/controls/UI_ControlLink.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/SampleIcons.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <tests/support/view/MemoryResources.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScopeGuard>
#include <vector>

namespace qelvesklumo::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;
using qelui::controls::ButtonValue;
using enum ButtonValue;

// The constant is there so that the call runs during static initialization, before any test
// starts. A new link is on, so setting it to off is a real change.
const bool kControlLinkContract = JoinControlContract<UI_ControlLink>({
    .name = "ControlLink",
    .make =
        [] {
          auto link = MakeRef<UI_ControlLink>();
          link->UI_SetToolTip(u"Keep the ratio");
          link->StoreToolTip();
          link->SetLinkPositions({1, 20});
          return link;
        },
    .set = [](UI_ControlLink& link) { link.SetValue(kOff); },
    .edit = [](UI_ControlLink& link) { Click(link); },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
    .size = qelui::PointF32{25, 20},
});

bool IsInk(const QImage& image, int x, int y) {
  // The pixel at (24, 0) stands for the background, and ink is more than 80 darker: on a
  // background of 240, anything below 160. The image must therefore be wider than 24 pixels.
  return image.pixelColor(x, y).lightness() + 80 < image.pixelColor(24, 0).lightness();
}

class ControlLinks : public testing::Test {
 protected:
  boost::intrusive_ptr<UI_ControlLink> Show(bool interactive) {
    auto link = mWindow.Add(MakeRef<UI_ControlLink>(), {0, 0, 40, 60});
    link->UI_SetToolTip(u"Linked");
    // The tooltip has to be set before it is stored, as an indicator empties it while unlinked and
    // brings it back when linked.
    link->StoreToolTip();
    link->SetLinkFlag(interactive);
    link->NotifyWhenChanged([this](const auto&) { ++mClicks; });
    return link;
  }

  HostWindow mWindow;
  int mClicks = 0;
};

TEST_F(ControlLinks, DrawABracketToEachRowFromTwoRowsOn) {
  const auto link = Show(/*interactive=*/false);
  EXPECT_EQ(link->GetValue(), kOn);
  // One row has nothing to be linked with, so no arm is drawn at its height.
  link->SetLinkPositions({10});
  const QImage one = Screenshot(link);
  EXPECT_FALSE(IsInk(one, 5, 10));

  // Each position is the height of an arm, seen at x 5; the upright line that joins them is seen
  // at x 10. The last arm, for 50, is looked for at 49.
  link->SetLinkPositions({10, 30, 50});
  const QImage three = Screenshot(link);
  for (const int y : {10, 30, 49})
    EXPECT_TRUE(IsInk(three, 5, y)) << y;
  for (const int y : {12, 20, 40, 48})
    EXPECT_TRUE(IsInk(three, 10, y)) << y;
  // Between two arms there is only the upright line, and below the last arm that line has ended.
  EXPECT_FALSE(IsInk(three, 5, 20));
  EXPECT_FALSE(IsInk(three, 10, 55));
}

TEST(ControlLink, DrawsTheBracketBlackInTheLightPaletteAndInTheLabelsColourInTheDark) {
  InLightAndDark([](bool dark) {
    HostWindow window;
    const auto link = window.Add(MakeRef<UI_ControlLink>(), {0, 0, 40, 60});
    link->SetLinkFlag(false);
    link->SetLinkPositions({10, 30, 50});
    SaveScreenshot(window.Widget(), dark ? "control-link-dark" : "control-link-light");
    const QImage shown = Screenshot(link);
    // The screenshot may have more pixels than the control has units: an image 80 wide gives a
    // scale of 2, and the middle arm is then read at (10, 60).
    const int scale = shown.width() / 40;
    const QColor line = shown.pixelColor(5 * scale, 30 * scale);
    if (dark) {
      // In the dark the test only asks for a light line, not for one exact colour.
      EXPECT_GT(line.lightness(), 128);
    } else {
      EXPECT_EQ(line, QColor(Qt::black));
    }
  });
}

TEST_F(ControlLinks, AnIndicatorShowsOnlyWhileLinkedAndIgnoresThePointer) {
  const auto link = Show(/*interactive=*/false);
  link->SetLinkPositions({10, 30});
  link->SetValue(kOff);
  EXPECT_EQ(link->UI_GetToolTip(), u"");
  const QImage unlinked = Screenshot(link);
  // Goes through the whole column, so an arm at any height would be found.
  for (int y = 0; y < unlinked.height(); ++y)
    EXPECT_FALSE(IsInk(unlinked, 5, y)) << y;

  // A click on an indicator neither changes its value nor reports anything.
  Click(link);
  EXPECT_EQ(mClicks, 0);
  EXPECT_EQ(link->GetValue(), kOff);
  link->SetValue(kOn);
  EXPECT_EQ(link->UI_GetToolTip(), u"Linked");
  // The icon stands at the right edge.
  const QImage linked = Screenshot(link);
  // One dark pixel in the strip from 24 to 39 is enough, as the row may also cross gaps in the
  // icon.
  int ink = 0;
  for (int x = 24; x < 40; ++x)
    ink += IsInk(linked, x, 30) ? 1 : 0;
  EXPECT_GT(ink, 0);
}

TEST_F(ControlLinks, AButtonTakesClicksAndKeepsItsTooltip) {
  const auto link = Show(/*interactive=*/true);
  link->SetLinkPositions({1, 20});
  Click(link);
  EXPECT_EQ(mClicks, 1);
  EXPECT_EQ(link->GetValue(), kOff);
  // For an indicator this call would empty the tooltip; a button keeps it.
  link->SetValue(kOff);
  EXPECT_EQ(link->UI_GetToolTip(), u"Linked");
  // The key goes to the control that has the focus, so this must come before the key press.
  Focus(link);
  PressKey(Qt::Key_Space);
  EXPECT_EQ(link->GetValue(), kOn);
  // The click and the key are counted, but the SetValue between them is not.
  EXPECT_EQ(mClicks, 2);
}

// The panel stands where it is in either state; only the picture on it is pressed in while linked.
TEST_F(ControlLinks, AButtonPressesItsPictureInWhileLinked) {
  const auto link = Show(/*interactive=*/true);
  link->SetLinkPositions({1, 59});
  // Keeps the pointer off the link, so the two screenshots differ only through the value.
  MoveAway(link);
  const QImage linked = Screenshot(link);
  // A fifth of the picture's width, 3 for a picture of 16, is compared with a pixel near the left
  // edge of the link.
  const int panelLeft = link->GetPicture()->GetWidth() / 5;
  EXPECT_NE(linked.pixel(panelLeft, 30), linked.pixel(1, 30));
  link->SetValue(kOff);
  EXPECT_NE(Screenshot(link), linked);
}

TEST(ControlLinkIcon, ComesFromTheResourcesForTheThemeOrIsDrawn) {
  const auto link = MakeRef<UI_ControlLink>();
  EXPECT_EQ(link->GetPicture()->GetSize(), (qelui::PointI32{16, 16}));

  // The two icons differ in size, so the size alone tells which one was taken.
  const MemoryResources icons{{u"KT4_LinkIcon.png", BluePng(12)},
                              {u"KT4_LinkIcon_D.png", BluePng(10)}};
  qelui::utility::SetResourceManager(&icons);
  // Made after the icons and so run before they are destroyed, which keeps the resource manager
  // from pointing at a dead object. The old palette is copied here, before the dark one is set.
  const auto restore = qScopeGuard([old = QApplication::palette()] {
    QApplication::setPalette(old);
    qelui::utility::SetResourceManager(&SampleIcons());
  });
  EXPECT_EQ(link->GetPicture()->GetSize(), (qelui::PointI32{12, 12}));
  QApplication::setPalette(qelui::ui::MakeDarkPalette());
  // The same link gives the other icon without being told, so the palette is looked at when the
  // picture is asked for.
  EXPECT_EQ(link->GetPicture()->GetSize(), (qelui::PointI32{10, 10}));
}

}  // namespace
}  // namespace qelvesklumo::controls
