// The first controls as a user sees them, in a light and a dark palette. With QELUI_SCREENSHOTS
// set, the pictures are saved there; QT_SCALE_FACTOR=2 draws them for a dense screen.

#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_PictureTextButton.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/ui/Layout.h>
#include <qelui/ui/Palettes.h>
#include <qelui/utility/PainterImageResourceCache.h>
#include <qelui/utility/ResourceManager.h>
#include <tests/platform/qelui/controls/SampleControls.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace qelui::controls {
namespace {

using namespace test_support;
using enum ButtonValue;

// The greatest difference in lightness between `background` and a pixel of `image`.
int Contrast(const QImage& image, QColor background) {
  int contrast = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      contrast =
          std::max(contrast, std::abs(image.pixelColor(x, y).lightness() - background.lightness()));
    }
  }
  return contrast;
}

class Looks : public testing::Test {
 protected:
  struct Shown {
    std::string name;
    ui::UI_NodeSharedPtr node;
    bool enabled = true;
  };

  Looks() {
    // Black on white, so that it stands out in either palette.
    for (const int scale : {1, 2}) {
      QImage dot(8 * scale, 8 * scale, QImage::Format_RGB32);
      dot.fill(Qt::white);
      QPainter(&dot).fillRect(2 * scale, 2 * scale, 4 * scale, 4 * scale, Qt::black);
      dot.save(mFolder.filePath(scale == 1 ? "dot.png" : "dot@2x.png"));
    }
  }

  // Places `node` below the one before, at the size that it measures unless given a width.
  template <typename Node>
  boost::intrusive_ptr<Node> Add(const std::string& name, boost::intrusive_ptr<Node> node,
                                 float width = 0, bool enabled = true) {
    ui::LayoutExtents extents;
    node->DoMeasure(extents);
    if (width > 0) extents.horizontal.length = static_cast<int>(width);
    node->DoMeasureVertical(extents, {.horizontal = {.length = extents.horizontal.length}});
    const auto height = static_cast<float>(extents.vertical.length);
    mWindow.Add(node, {10, mTop, static_cast<float>(extents.horizontal.length), height});
    mTop += height + 6;
    mShown.push_back({name, node, enabled});
    return node;
  }

  template <typename Button>
  void AddButton(const std::string& name, const char16_t* text, ButtonValue value,
                 bool enabled = true) {
    const auto button = MakeSample<Button>(text);
    button->SetValue(value);
    button->SetDisabled(!enabled);
    Add(name, button, 0, enabled);
  }

  void AddAll() {
    const auto truncated = MakeSample<UI_StaticText>(u"One line that is too long ends in dots");
    Add("truncated", truncated, 150);
    const auto wrapped = MakeSample<UI_StaticText>(u"A paragraph wraps at the frame's width.");
    wrapped->SetIsMultiline(true);
    Add("wrapped", wrapped, 150);
    Add("greyed", MakeSample<UI_StaticText>(u"Greyed"), 0, false)->SetDisabled(true);

    Add("vector image", MakeSample<UI_StaticImage>(u"Chain"));
    const auto bitmap = MakeSample<UI_StaticImage>(u"Dot");
    bitmap->SetImageSupplyFunction([this](UI_PictureSupplyMessage& message) {
      message.SetImage(mCache.GetImage(&mManager, nullptr, "dot", paint::ImageFileType::kPNG));
    });
    Add("bitmap", bitmap);

    AddButton<UI_TextButton>("text button", u"&Apply", kOff);
    AddButton<UI_TextButton>("greyed button", u"Apply", kOff, false);
    AddButton<UI_PictureTextButton>("picture and text", u"&Link", kOff);
    AddButton<UI_PictureButton>("picture button", u"Link", kOff);
    AddButton<UI_Checkbox>("ticked", u"&Keep proportions", kOn);
    AddButton<UI_Checkbox>("clear", u"On &both sides", kOff);
    AddButton<UI_Checkbox>("mixed", u"&Mixed", kMixed);
    AddButton<UI_Checkbox>("greyed box", u"Greyed", kOn, false);
    const auto toggle = MakeSample<UI_Checkbox>(u"&Quiet");
    toggle->SetIsOnOffToggle(true);
    toggle->SetValue(kOn);
    Add("switch", toggle);
  }

  HostWindow mWindow{PointI32{260, 560}};
  QTemporaryDir mFolder;
  utility::OS_ResourceManager mManager{mFolder.path().toStdU16String()};
  utility::PainterImageResourceCache mCache;
  std::vector<Shown> mShown;
  float mTop = 10;
};

// In either palette, each control stands out from the window, and a greyed one less so.
TEST_F(Looks, FirstControlsAreLegibleInALightAndADarkPalette) {
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  AddAll();
  for (const bool dark : {false, true}) {
    const QPalette palette = dark ? ui::MakeDarkPalette() : ui::MakeLightPalette();
    QApplication::setPalette(palette);
    ProcessEvents();
    SaveScreenshot(mWindow.Widget(), dark ? "first_controls_dark" : "first_controls");
    const QColor window = palette.color(QPalette::Window);
    for (const auto& [name, node, enabled] : mShown) {
      const int contrast = Contrast(Screenshot(node), window);
      const char* shade = dark ? " in the dark palette" : " in the light palette";
      EXPECT_GT(contrast, enabled ? 120 : 40) << name << shade;
      if (!enabled) {
        EXPECT_LT(contrast, 120) << name << shade;
      }
    }
  }
}

}  // namespace
}  // namespace qelui::controls
