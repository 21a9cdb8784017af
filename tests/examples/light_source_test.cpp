// The light source panel, as a person meets it: by mouse and by keyboard. With QELUI_SCREENSHOTS
// set, also its pictures.

#include <qelui/controls/UI_ColorRamp.h>
#include <qelui/controls/UI_ColorSwatchPair.h>
#include <qelui/controls/UI_Swatch.h>
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/Palettes.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/view/RegularVisual.h>
#include <qelvesklumo/view/StandardColorManagement.h>
#include <tests/examples/ReadExample.h>
#include <tests/support/ui/Dialogs.h>
#include <tests/support/ui/ScopedColorManagement.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/WhenModal.h>
#include <tests/support/view/TestView.h>

#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QScopeGuard>
#include <QWidget>

namespace test_support {
namespace {

using qelui::PointF32;
using qelui::controls::UI_ColorRamp;
using qelui::controls::UI_ColorSwatchPair;
using tamrel::dictionary_t;
using tamrel::literals::operator""_name;

// The pair is the host's, so that the test can find it.
class LightSource : public testing::Test {
 protected:
  // The factory runs while mView is being built and reads mPair through `this`, so mPair has to be
  // declared, and thereby made, before mView. Any widget name other than `swatch_pair` gets null
  // from it.
  LightSource()
      : mPair(qelcore::utility::MakeRef<UI_ColorSwatchPair>()),
        mView(ReadExample("light_source.vsk"), ReadExample("light_source.lumo"),
              {.configure = [this](qelvesklumo::UI_Lumo& host) {
                host.SetResourceDirectory(qelcore::string::UTF8to16(EXAMPLES_DIR));
                host.SetClientWidgetNodeFactory([this](tamrel::name_t widget, auto&&...) {
                  return widget == "swatch_pair"_name ? mPair.get() : nullptr;
                });
              }}) {}

  // The cell has to hold a dictionary whose entry for the key is a double; the tests expect
  // components from 0 to 1, so #ff0000 gives r = 1.0 and g = 0.0.
  double Component(std::string_view cell, tamrel::name_t key) const {
    return tamrel::dictionary_get(mView.Cell(cell).cast<dictionary_t>(), key).cast<double>();
  }

  // Judges a control by what it paints, not by its state: the middle pixel of a fresh picture of
  // it.
  QColor CentreOf(std::string_view identifier) const {
    const QImage image = Screenshot(mView.Control(identifier));
    return image.pixelColor(image.rect().center());
  }

  // Declared first, so that colour management is in place before the view is built and goes only
  // after the view has been destroyed.
  ScopedColorManagement mManagement{qelvesklumo::StandardColorManagement};
  boost::intrusive_ptr<UI_ColorSwatchPair> mPair;
  TestView mView;
};

TEST_F(LightSource, TheSwatchPicksAColourByMouseAndByKeyboard) {
  {
    // Each dialog gets its own block, so that one user is gone before the next is set up. The user
    // comes before the click because the colour dialog is modal.
    const WhenModal user(TypeColour("#ff0000"));
    mView.Click("colour");
  }
  EXPECT_EQ(Component("light_colour", "r"_name), 1.0);
  EXPECT_EQ(Component("light_colour", "g"_name), 0.0);
  EXPECT_TRUE(mView.Cell("light_colour").cast<dictionary_t>().contains("name"_name));
  EXPECT_EQ(mView.ActionNames(), std::vector<std::string>{"colour_picked"});

  // Its mnemonic opens the dialog, as a button's clicks it; Space then opens it again.
  {
    const WhenModal user(TypeColour("#00ff00"));
    mView.Press(Qt::Key_C, qelui::utility::kOptionKey);
  }
  EXPECT_EQ(Component("light_colour", "g"_name), 1.0);
  ASSERT_TRUE(mView.HasFocus("colour"));
  {
    const WhenModal user(TypeColour("#0000ff"));
    mView.Press(Qt::Key_Space);
  }
  EXPECT_EQ(Component("light_colour", "b"_name), 1.0);
  EXPECT_EQ(CentreOf("colour"), QColor(Qt::blue));
}

TEST_F(LightSource, ADarkColourForALitLampIsRefused) {
  const WhenModal user(TypeColour("#000000"));
  mView.Click("colour");
  // Black with the lamp lit breaks an invariant of the sheet, which disables the swatch; once
  // `lit` is false the same black is accepted.
  EXPECT_FALSE(mView.IsEnabled("colour")) << "the invariant fails";
  mView.Click("lamp");
  mView.Press(Qt::Key_L, qelui::utility::kOptionKey);
  EXPECT_EQ(mView.Cell("lit"), false);
  EXPECT_TRUE(mView.IsEnabled("colour"));
}

TEST_F(LightSource, ThePairSwapsAndResetsByMouseAndByKeyboard) {
  // The starting colours are read from the sheet, so the test holds whatever colours the example
  // opens with.
  const tamrel::any_regular_t shadow = mView.Cell("shadow");
  const tamrel::any_regular_t ambient = mView.Cell("ambient");
  // The point 26, 3 hits the swap part of the pair, while 4, 4 below hits the first swatch, which
  // changes no colour itself but sends an action to the host.
  Click(*mPair, {.at = PointF32{26, 3}});
  EXPECT_EQ(mView.Cell("shadow"), ambient);
  EXPECT_EQ(mView.Cell("ambient"), shadow);

  Click(*mPair, {.at = PointF32{4, 4}});
  EXPECT_EQ(mView.ActionNames().back(), "pick_shadow") << "the host would pick a colour";

  // From the first swatch, Tab goes to the second, the swap and the defaults button.
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Tab);
  mView.Press(Qt::Key_Space);
  // The colours were still swapped up to here, so finding the first values again shows that the
  // defaults button did its work.
  EXPECT_EQ(mView.Cell("shadow"), shadow);
  EXPECT_EQ(mView.Cell("ambient"), ambient);
}

TEST_F(LightSource, TheRampSetsTheTemperatureByMouseAndByKeyboard) {
  auto& ramp = mView.Control<UI_ColorRamp>("warmth");
  // A press close to the left end gives the lowest temperature, 2000. From there Page Up adds 1000
  // (3000), Right adds 1 (3001) and End jumps to the top, 9000.
  Press(ramp, {.at = PointF32{4, 3}});
  Release(ramp, {.at = PointF32{4, 3}});
  EXPECT_EQ(mView.Cell("temperature"), 2000.0);
  mView.Press(Qt::Key_PageUp);
  EXPECT_EQ(mView.Cell("temperature"), 3000.0);
  mView.Press(Qt::Key_Right);
  EXPECT_EQ(mView.Cell("temperature"), 3001.0);
  mView.Press(Qt::Key_End);
  EXPECT_EQ(mView.Cell("temperature"), 9000.0);
}

TEST_F(LightSource, TheDialTakesTheDirectionAndElevationFromTheKeys) {
  // Stops after 12 Tabs, so a dial that can't be reached fails the assertion below instead of
  // looping for ever.
  for (int tabs = 0; tabs < 12 && !mView.HasFocus("dial"); ++tabs)
    mView.Press(Qt::Key_Tab);
  ASSERT_TRUE(mView.HasFocus("dial"));
  mView.Press(Qt::Key_Right);
  // Only the effect is checked, not the size of a step: Right has to move the direction off 120,
  // and Up has to lift the elevation above 35.
  EXPECT_NE(mView.Cell("direction"), 120.0);
  mView.Press(Qt::Key_Up);
  EXPECT_GT(mView.Cell("elevation").cast<double>(), 35);
}

TEST_F(LightSource, TheLampShowsItsState) {
  const QColor lit = CentreOf("lamp");
  // The pointer is first parked in the corner of the window, so that the next move really enters
  // the lamp.
  MoveTo(mView.Window(), {.at = PointF32{1, 1}});
  MoveTo(mView.Control("lamp"));
  EXPECT_NE(CentreOf("lamp"), lit) << "under the pointer";
  // The pointer leaves before the lamp is switched off; otherwise the hover look alone could
  // account for the changed pixel.
  MoveAway(mView.Window());
  mView.Set("lit", false);
  EXPECT_NE(CentreOf("lamp"), lit);
  // Qt counts saturation from 0 to 255, so below 30 is close to pure grey.
  EXPECT_LT(CentreOf("lamp").saturation(), 30) << "grey";
}

TEST_F(LightSource, NamesItsControlsToScreenReaders) {
  const auto nameOf = [&](std::string_view identifier) {
    // Asks the platform widget through Qt's accessibility interface, the way a screen reader gets
    // the name.
    return QAccessible::queryAccessibleInterface(&mView.Peer(identifier))
        ->text(QAccessible::Name)
        .toStdString();
  };
  EXPECT_EQ(nameOf("colour"), "Light colour:");
  EXPECT_EQ(nameOf("warmth"), "Colour temperature");
  EXPECT_EQ(nameOf("lamp"), "The lamp");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&mView.Peer("colour"))->role(),
            QAccessible::Button);
}

TEST_F(LightSource, ShowsWhereTheKeyboardIs) {
  for (const std::string_view identifier : {"colour", "warmth", "dial"}) {
    for (int tabs = 0; tabs < 12 && !mView.HasFocus(identifier); ++tabs) {
      mView.Press(Qt::Key_Tab);
    }
    ASSERT_TRUE(mView.HasFocus(identifier)) << identifier;
    SaveScreenshot(mView.Window(), "light_source_focus_" + std::string(identifier));
  }
}

// With the library's skins, as a host that registers the module draws it.
TEST_F(LightSource, DrawsInLightAndDark) {
  // A reference to the default skins shared by the whole process. The guard copies them and the
  // palette before Initialize() changes them, and puts both back however the test ends, so later
  // tests draw as before.
  auto& skins = qelui::skins::core::SkinManager::GetDefaultSet();
  const auto restore = qScopeGuard([old = QApplication::palette(), oldSkins = skins, &skins] {
    QApplication::setPalette(old);
    skins = oldSkins;
  });
  qelvesklumo::ModuleInfo().Initialize();
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? qelui::ui::MakeDarkPalette() : qelui::ui::MakeLightPalette());
    // Lets the widgets take in the new palette before the picture.
    ProcessEvents();
    SaveScreenshot(mView.Window(), dark ? "light_source_dark" : "light_source");
  }
}

}  // namespace
}  // namespace test_support
