// The first controls as a user sees them, in a light and a dark palette. With QELUI_SCREENSHOTS
// set, the pictures are saved there; QT_SCALE_FACTOR=2 draws them for a dense screen.

#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/controls/UI_PictureButton.h>
#include <qelui/controls/UI_PictureTextButton.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/controls/UI_TextEdit.h>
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
#include <QLineEdit>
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
  // Lightness runs from 0 to 255. A single pixel can set the result, so it tells that something
  // stands out, not how much of it does; an empty image gives 0.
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
  // What the legibility test needs of a control: a name for its messages, the node to picture and
  // which limits apply to it.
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
      // The painter is a temporary that ends with this line, so the picture is finished before it
      // is saved. At scale 2 the image is 16 pixels wide with a black square of 8 in its middle.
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
    // The height is measured for the width the node will really have, so a text that wraps at 150
    // gets room for its lines.
    node->DoMeasureVertical(extents, {.horizontal = {.length = extents.horizontal.length}});
    const auto height = static_cast<float>(extents.vertical.length);
    mWindow.Add(node, {10, mTop, static_cast<float>(extents.horizontal.length), height});
    // The next node starts 6 below this one.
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
    // `enabled` is only noted for the limits; the button itself has been greyed above, and the two
    // must agree.
    Add(name, button, 0, enabled);
  }

  void AddAll() {
    const auto truncated = MakeSample<UI_StaticText>(u"One line that is too long ends in dots");
    Add("truncated", truncated, 150);
    const auto wrapped = MakeSample<UI_StaticText>(u"A paragraph wraps at the frame's width.");
    wrapped->SetIsMultiline(true);
    Add("wrapped", wrapped, 150);
    // Greyed after it is measured and placed, through the node that Add returns.
    Add("greyed", MakeSample<UI_StaticText>(u"Greyed"), 0, false)->SetDisabled(true);

    Add("vector image", MakeSample<UI_StaticImage>(u"Chain"));
    const auto bitmap = MakeSample<UI_StaticImage>(u"Dot");
    // Runs when the image asks for its picture, not here, and uses the fixture's cache and
    // manager.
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
  // Stands before mManager, whose initializer reads its path. The constructor's body writes the
  // pictures only after both have been built.
  QTemporaryDir mFolder;
  utility::OS_ResourceManager mManager{mFolder.path().toStdU16String()};
  utility::PainterImageResourceCache mCache;
  std::vector<Shown> mShown;
  float mTop = 10;
};

// In either palette, each control stands out from the window, and a greyed one less so.
TEST_F(Looks, FirstControlsAreLegibleInALightAndADarkPalette) {
  // The palette belongs to the whole application, so it is put back however the test ends; `old`
  // is copied before the first change.
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  AddAll();
  for (const bool dark : {false, true}) {
    const QPalette palette = dark ? ui::MakeDarkPalette() : ui::MakeLightPalette();
    QApplication::setPalette(palette);
    // Lets the controls take in the new palette and draw themselves before they are pictured.
    ProcessEvents();
    SaveScreenshot(mWindow.Widget(), dark ? "first_controls_dark" : "first_controls");
    const QColor window = palette.color(QPalette::Window);
    for (const auto& [name, node, enabled] : mShown) {
      const int contrast = Contrast(Screenshot(node), window);
      const char* shade = dark ? " in the dark palette" : " in the light palette";
      // A greyed control must fall between the two limits, from 41 to 119: still visible, yet
      // fainter than the 121 that an enabled one needs at least.
      EXPECT_GT(contrast, enabled ? 120 : 40) << name << shade;
      if (!enabled) {
        EXPECT_LT(contrast, 120) << name << shade;
      }
    }
  }
}

// How clearly the text stands out where `shown` has text and `blank` has none: the difference in
// lightness that a fifth of its pixels reach.
int TextContrast(const QImage& blank, const QImage& shown) {
  std::vector<int> differences;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      const int difference =
          std::abs(shown.pixelColor(x, y).lightness() - blank.pixelColor(x, y).lightness());
      // Smaller differences are left out, so that faint edges and unchanged pixels do not pull the
      // result down.
      if (difference >= 16) differences.push_back(difference);
    }
  }
  // Without this, an unchanged picture would lead to reading past the end of an empty list. The 0
  // fails the checks that use it.
  if (differences.empty()) return 0;
  // With 10 differences this is index 8 in rising order, so two of the ten, a fifth, reach the
  // value. For any list that is not empty the index stays inside it.
  const auto fifth = differences.begin() + static_cast<std::ptrdiff_t>(differences.size() * 4 / 5);
  // Puts the right value at `fifth` without sorting the rest.
  std::nth_element(differences.begin(), fifth, differences.end());
  return *fifth;
}

// Each look of a push button shows its text clearly on its own panel, at rest, under the pointer
// and pressed, in either palette; a greyed one still shows it.
TEST(ButtonLooks, TextStandsOutFromThePanelInEveryLook) {
  using Components = ButtonComponents;
  // Each look is applied to a new button, so none carries over settings from the one before.
  struct Look {
    const char* name;
    std::function<void(UI_TextButton&)> apply;
  };
  const std::vector<Look> looks = {
      {"action", [](auto&) {}},
      {"default", [](auto& b) { b.SetDefaultAppearance(true); }},
      {"call to action",
       [](auto& b) { b.SetButtonChromeType(Components::ButtonChromeTypes::kCallToAction); }},
      {"accent", [](auto& b) { b.SetVariant(Components::Variant::kAccent); }},
      {"negative", [](auto& b) { b.SetVariant(Components::Variant::kNegative); }},
      {"accent outline",
       [](auto& b) {
         b.SetVariant(Components::Variant::kAccent);
         b.SetStyle(Components::Style::kOutline);
       }},
      {"negative outline",
       [](auto& b) {
         b.SetVariant(Components::Variant::kNegative);
         b.SetStyle(Components::Style::kOutline);
       }},
      {"quiet", [](auto& b) { b.SetIsQuiet(true); }},
      {"selected", [](auto& b) { b.SetIsSelected(true); }},
      {"emphasized",
       [](auto& b) {
         // Emphasis is looked at together with selection; the entry above shows selection alone.
         b.SetIsEmphasized(true);
         b.SetIsSelected(true);
       }},
      {"hold icon", [](auto& b) { b.SetHasHoldIcon(true); }},
      {"commit", [](auto& b) { b.SetCommitAppearance(true); }},
      {"medium", [](auto& b) { b.SetDesiredSizeVariation(SizeVariation::kMedium); }},
  };
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  HostWindow window{PointI32{400, 620}};
  std::vector<boost::intrusive_ptr<UI_TextButton>> buttons;
  // All enabled buttons are added before the greyed ones, in the order of `looks`, which the
  // lookup by remainder below depends on.
  for (const bool enabled : {true, false}) {
    float top = 10;
    for (const auto& look : looks) {
      auto button = MakeSample<UI_TextButton>(u"Send now");
      look.apply(*button);
      button->SetDisabled(!enabled);
      const RectF32 frame = window.Add(button)->UI_GetLocalRectF(true);
      // Keeps the size that the button got when it was added and moves it into its column: enabled
      // at 10, greyed at 200.
      button->UI_SetLocalRectF({enabled ? 10.0F : 200.0F, top, frame.width, frame.height});
      top += frame.height + 6;
      buttons.push_back(button);
    }
  }
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? ui::MakeDarkPalette() : ui::MakeLightPalette());
    ProcessEvents();
    SaveScreenshot(window.Widget(), dark ? "button_looks_dark" : "button_looks");
    for (std::size_t index = 0; index < buttons.size(); ++index) {
      UI_TextButton& button = *buttons[index];
      // With 13 looks, button 18 is the greyed one of look 5, "accent outline".
      const Look& look = looks[index % looks.size()];
      const bool enabled = !button.IsDisabled();
      const auto check = [&](const char* state) {
        // The same button is pictured without and with its text, in the same state, so panel and
        // border cancel out and the text is what differs. The text is back in place at the end.
        button.SetText(u" ");
        const QImage blank = Screenshot(button);
        button.SetText(u"Send now");
        const QImage shown = Screenshot(button);
        const int contrast = TextContrast(blank, shown);
        EXPECT_GT(contrast, enabled ? 105 : 50)
            << look.name << (enabled ? "" : ", greyed,") << " " << state
            << (dark ? " in the dark palette" : " in the light palette");
      };
      check("at rest");
      // Greyed buttons are checked at rest only.
      if (!enabled) continue;
      MoveTo(button);
      check("under the pointer");
      // The pointer is still over the button, so this is the pressed look under the pointer.
      button.SetDownState(true);
      check("pressed");
      button.SetDownState(false);
      // Takes the pointer to the window's far corner, away from the buttons, so that the next one
      // starts at rest.
      MoveTo(window.Widget(), {.at = PointF32{395, 615}});
    }
  }
}

// The border of a field at rest: the greatest difference in lightness from the window along the
// middle of its left side, where nothing but the frame is drawn.
int BorderContrast(const QImage& field, QColor window) {
  // For a field 24 high this cuts out columns 0 to 2 of rows 10 to 13, away from the corners.
  return Contrast(field.copy(0, field.height() / 2 - 2, 3, 4), window);
}

// A field without the focus stands out from a dark window as clearly as Qt's own line edit does
// from a light one.
TEST(FieldLooks, BorderAtRestIsAsClearInTheDarkAsQtsOwnInTheLight) {
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  HostWindow window{PointI32{240, 200}};
  const auto text = window.Add(qelcore::utility::MakeRef<UI_TextEdit>(), {10, 10, 160, 24});
  text->SetValue(u"Harbour quay");
  const auto area =
      window.Add(qelcore::utility::MakeRef<UI_TextEdit>(kTextEditMultiLine), {10, 44, 160, 40});
  area->SetValue(u"Two lines\nof text");
  const auto number = window.Add(qelcore::utility::MakeRef<UI_NumberEdit>(), {10, 94, 160, 24});
  number->SetValue(42);
  // Lives on the stack with the window's widget as its parent. Declared after the window, it goes
  // first and takes itself off the parent, which would otherwise delete it.
  QLineEdit stock(u"Harbour quay"_qs, &window.Widget());
  stock.setGeometry(10, 128, 160, 24);
  // A child added to a window that is already visible stays hidden until it is shown.
  stock.show();

  const QPalette light = ui::MakeLightPalette();
  QApplication::setPalette(light);
  ProcessEvents();
  SaveScreenshot(window.Widget(), "field_looks");
  // Measured while the light palette is in force, since this value is the yardstick for the dark
  // one.
  const int least = BorderContrast(stock.grab().toImage(), light.color(QPalette::Window));
  // Guards the yardstick: if the stock field showed no border, `least` would be 0 and the
  // comparisons below would pass whatever was drawn.
  EXPECT_GT(least, 40);

  const QPalette dark = ui::MakeDarkPalette();
  QApplication::setPalette(dark);
  ProcessEvents();
  SaveScreenshot(window.Widget(), "field_looks_dark");
  const QColor background = dark.color(QPalette::Window);
  EXPECT_GE(BorderContrast(Screenshot(text), background), least) << "line";
  EXPECT_GE(BorderContrast(Screenshot(area), background), least) << "area";
  EXPECT_GE(BorderContrast(Screenshot(number), background), least) << "number";
  // The stock field has followed the application's palette, so this compares the two side by side
  // in the dark.
  EXPECT_GE(BorderContrast(Screenshot(text), background),
            BorderContrast(stock.grab().toImage(), background));
}

}  // namespace
}  // namespace qelui::controls
