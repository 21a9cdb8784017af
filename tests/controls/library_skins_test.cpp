/*
 * Tests the library's skins at three levels: how initializing the module puts them into the "V4"
 * set, which colours they answer with, and how the controls look once drawn. A numbered theme
 * makes a colour traceable to its id, and differences in grey between points or pictures stand in
 * for visibility. The skin manager and the application palette are shared by the whole program, so
 * the replaced skin and the palette are put back afterwards.
 */
#include <qelui/controls/UI_ClickView.h>
#include <qelui/controls/UI_StaticText.h>
#include <qelui/ui/Palettes.h>
#include <qelui/ui/Theme.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/controls/LibrarySkins.h>
#include <qelvesklumo/controls/UI_ModeSwitcher.h>
#include <tests/support/ui/HostWindow.h>
#include <tests/support/ui/Screenshot.h>
#include <tests/support/ui/UserActions.h>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScopeGuard>

#include <cstdlib>
#include <string>

#include <cmath>

namespace qelvesklumo {
namespace {

using namespace qelui::skins::core;
using namespace skins::v4;
using qelui::controls::ControlState;
using qelui::controls::kStateDisabled;
using qelui::paint::ColorRGBA;
using qelui::ui::ColorID;

// A theme of which each colour is told apart by its red, seen by a client without a parent.
class NumberedTheme : public qelui::ui::Theme, public qelui::ui::ThemeClient {
 public:
  NumberedTheme() {
    // Colours outside this list are not numbered. The flyout's answers need none, because they are
    // ids and not colours.
    for (const ColorID id : {ColorID::kLine, ColorID::kHighlight, ColorID::kTextDisabled,
                             ColorID::kSelection, ColorID::kFace, ColorID::kLineDisabled}) {
      SetColor(id, Numbered(id));
    }
    Theme::Initialize(this);
  }
  ~NumberedTheme() override { Theme::Terminate(); }

  static ColorRGBA Numbered(ColorID id) {
    // An id with the value 137 would get 137 % 100 = 37, hence a red of 0.37. Ids that differ by a
    // multiple of 100 share a colour, which matters when one is added to the constructor's list.
    return {static_cast<float>(static_cast<std::uint32_t>(id) % 100) / 100, 0, 0, 1};
  }

  const ThemeClient* GetThemeParent() const override { return nullptr; }
  void NamedThemeChanged(const Theme*) override {}
};

TEST(LibrarySkins, TheModuleAddsEachSkinToTheV4SetAndRegistersItOnce) {
  ModuleInfo module;
  module.Initialize();
  const SkinSet& set = SkinManager::RetrieveSet("V4");
  const auto* clickView = set.GetSkin<qelui::controls::UI_ClickView>();
  ASSERT_TRUE(clickView);
  EXPECT_EQ(clickView->GetName(), "qelvesklumo::V4ClickViewSkin");
  EXPECT_EQ(SkinManager::FindSkin("qelvesklumo::V4ClickViewSkin"), clickView);
  EXPECT_TRUE(set.GetSkin<controls::UI_AngleAltitudePicker>());
  EXPECT_TRUE(set.GetSkin<qelui::controls::UI_ReferencePoint>());
  EXPECT_TRUE(set.GetSkin<controls::UI_ModeSwitcher>());
  // The flyout's skin class exists and is tested on its own below, but the module does not put it
  // into the set.
  EXPECT_FALSE(set.GetSkin<controls::UI_FlyoutSubView>()) << "four skins, and no more";
  EXPECT_EQ(BuildLibrarySkinList().size(), 4U);

  // A host that initializes the module again, after it has put a skin of its own under that name.
  static const struct : SkinInterface<qelui::controls::UI_ClickView> {
    std::string GetName() const override { return "qelvesklumo::V4ClickViewSkin"; }
    ColorRGBA GetHighlightColor(const qelui::ui::ThemeClient&) const override { return {}; }
  } hostSkin{};
  // The set answers with this very object further down, so it follows what is registered under the
  // name. The skin is static because its address stays in use after this call.
  SkinManager::RegisterSkin(hostSkin);
  module.Initialize();
  EXPECT_EQ(set.GetSkin<qelui::controls::UI_ClickView>(), &hostSkin) << "registered only once";
  // Puts the library's own skin back under the name, since later tests use the same manager.
  SkinManager::RegisterSkin(SkinSingleton<V4ClickViewSkin>::Get());
}

TEST(LibrarySkins, AnswerWithTheThemesColours) {
  const NumberedTheme theme;
  const auto numbered = NumberedTheme::Numbered;
  const ControlState disabled = ControlState().Set(kStateDisabled, true);

  EXPECT_EQ(V4ClickViewSkin().GetHighlightColor(theme), numbered(ColorID::kHighlight));
  using Dial = V4AngleAltitudePickerSkin;
  EXPECT_EQ(Dial().GetColor(Dial::kLine, theme), numbered(ColorID::kLine));
  EXPECT_EQ(Dial().GetColor(Dial::kFaceBottom, theme), numbered(ColorID::kFace));

  using Point = V4ReferencePointSkin;
  const Point point;
  EXPECT_EQ(point.GetColor(Point::kFill, theme, {}), numbered(ColorID::kFace));
  EXPECT_EQ(point.GetColor(Point::kPen, theme, disabled), numbered(ColorID::kTextDisabled));
  EXPECT_EQ(
      point.GetColor(Point::kFill, theme, ControlState().Set(qelui::controls::kStateDown, true)),
      numbered(ColorID::kFace))
      << "only the disabled bit counts";
  // Unlike the pen, the selection keeps its colour when disabled.
  EXPECT_EQ(point.GetColor(Point::kSelection, theme, disabled), numbered(ColorID::kSelection));

  const V4FlyoutSubviewSkin flyout;
  // The flyout skin answers with colour ids and leaves it to the caller to look them up in a
  // theme.
  EXPECT_EQ(flyout.GetArrowColor({}), ColorID::kText);
  EXPECT_EQ(flyout.GetArrowColor(disabled), ColorID::kTextDisabled);
  EXPECT_EQ(flyout.GetShadowColor(disabled), ColorID::kShadow);

  const V4ModeSwitcherSkin switcher;
  EXPECT_EQ(switcher.GetGripperColor(theme, disabled), numbered(ColorID::kLineDisabled));
  EXPECT_EQ(switcher.GetGripperColor(theme, {}), numbered(ColorID::kLine));
  EXPECT_EQ(switcher.GetGripperShadeColor(theme, {}), qelui::paint::kTransparent);
  EXPECT_EQ(switcher.GetDropIndicatorColor(theme), numbered(ColorID::kHighlight));
}

// How far apart in grey two points of a window 360 wide are, at any scale.
int Contrast(const QImage& image, qelui::PointI32 a, qelui::PointI32 b) {
  // A picture 720 pixels wide has a scale of 2, so the point (120, 64) is read at pixel (240,
  // 128).
  const int scale = image.width() / 360;
  return std::abs(qGray(image.pixel(a.x * scale, a.y * scale)) -
                  qGray(image.pixel(b.x * scale, b.y * scale)));
}

// Compares one point in two pictures, which must have the same size because the scale is taken
// from the first.
int Contrast(const QImage& one, const QImage& other, qelui::PointI32 at) {
  const int scale = one.width() / 360;
  return std::abs(qGray(one.pixel(at.x * scale, at.y * scale)) -
                  qGray(other.pixel(at.x * scale, at.y * scale)));
}

// The gripper, the drop mark and the click view's highlight stand out from what lies around them in
// either palette, with the library's skins and with the theme's colours alone.
TEST(LibrarySkins, DrawControlsThatStandOutInEitherPalette) {
  using namespace tamrel::literals;
  using namespace test_support;
  auto& set = SkinManager::GetDefaultSet();
  // The captures are evaluated here, before the loops change the palette and the set. The guard
  // also runs when the test is left early.
  const auto restore = qScopeGuard([&set, old = QApplication::palette(),
                                    had = set.GetSkin<controls::UI_ModeSwitcher>() != nullptr] {
    QApplication::setPalette(old);
    if (had) set.AddSkinsToSet(BuildLibrarySkinList());
  });
  tamrel::array_t modes;
  for (const char* name : {"Grid", "List", "Columns"}) {
    // The size is read before the push, so the values are 0, 1 and 2.
    modes.push_back(tamrel::dictionary_t{{"name"_name, tamrel::string_t(name)},
                                         {"value"_name, static_cast<double>(modes.size())}});
  }
  for (const bool skinned : {false, true}) {
    SkinList list = BuildLibrarySkinList();
    if (!skinned) {
      // The keys stay and only their skins go, so the set still gets an entry for each control in
      // the list.
      for (auto& entry : list)
        entry.second.clear();
    }
    set.AddSkinsToSet(list);
    for (const bool dark : {false, true}) {
      QApplication::setPalette(dark ? qelui::ui::MakeDarkPalette() : qelui::ui::MakeLightPalette());
      HostWindow window({360, 80});
      auto bar = qelcore::utility::MakeRef<controls::UI_ModeSwitcher>(/*userResizable=*/true);
      bar->SetItems(modes);
      bar->SetUserPreferredWidth(300);
      window.Add(bar, qelui::RectF32{10, 10, 300, 26});
      auto view = qelcore::utility::MakeRef<qelui::controls::UI_ClickView>();
      auto text = qelcore::utility::MakeRef<qelui::controls::UI_StaticText>();
      text->SetValue(u"For the web");
      text->UI_SetLocalRectF({6, 6, text->GetTextWidth() + 1, 16});
      text->UI_Show(true);
      view->ChildPushBack(text);
      view->SetShowHighlight(true);
      window.Add(view, qelui::RectF32{10, 44, 120, 28});

      // The corner lies outside both the bar and the view, so the resting picture has no
      // highlight.
      MoveTo(window.Widget(), {.at = qelui::PointF32{355, 75}});
      const QImage resting = Screenshot(window.Widget());
      MoveTo(view, {.at = qelui::PointF32{110, 20}});
      const QImage highlighted = Screenshot(window.Widget());
      MoveTo(window.Widget(), {.at = qelui::PointF32{355, 75}});
      // The view starts at (10, 44), so its point (110, 20) is (120, 64) in the window.
      EXPECT_GT(Contrast(highlighted, resting, {120, 64}), 12) << skinned << dark;

      // The control's area ends at 10 + 300 = 310, and the bar lies against that end. With a bar
      // 200 wide, grip is 111, just inside its left edge, and is compared with 108 outside it.
      const int grip = static_cast<int>(310 - bar->GetBarWidth()) + 1;
      EXPECT_GT(Contrast(resting, {grip, 23}, {grip - 3, 23}), 40) << skinned << dark;

      const qelui::PointF32 from = bar->GetItemRect(0).Center();
      const qelui::RectF32 third = bar->GetItemRect(2);
      // A quarter of the way into the third item is nearer to its left edge, so the mark is
      // expected before that item, where the check below looks.
      const qelui::PointF32 to{third.x + third.width / 4, third.y + third.height / 2};
      Press(bar, {.at = from});
      MoveTo(bar, {.at = to});
      // Taken with the button still down, while the drop mark is shown; the release comes after
      // the pictures are saved.
      const QImage dragging = Screenshot(window.Widget());
      const int mark = static_cast<int>(10 + bar->GetItemRect(2).x - 3);
      // The skin's mark is in the pale colour of highlights, the theme's in that of selections.
      EXPECT_GT(Contrast(dragging, resting, {mark, 23}), skinned ? 12 : 40) << skinned << dark;
      const std::string name =
          std::string("skins-") + (skinned ? "on-" : "off-") + (dark ? "dark" : "light");
      SaveScreenshot(window.Widget(), name);
      highlighted.save(QString::fromStdString("/tmp/modes_shots/" + name + "-hover.png"));
      Release(bar, {.at = to});
    }
  }
}

// A client without a parent, which draws with the named theme.
class NamedClient : public qelui::ui::ThemeClient {
 public:
  ~NamedClient() override = default;
  const ThemeClient* GetThemeParent() const override { return nullptr; }
  void NamedThemeChanged(const qelui::ui::Theme*) override {}
};

// The grey steps of the colours that the skins draw a face with, between 0 and 255.
int Difference(const ColorRGBA& a, const ColorRGBA& b) {
  // The cast drops the fraction: luminances 0.1 apart give 25.5 and so 25, which just meets the
  // lower limit used below.
  return static_cast<int>(std::abs(qelui::paint::Luminance(a) - qelui::paint::Luminance(b)) * 255);
}

TEST(LibrarySkins, KeepFacesApartFromTheirLinesTheBackgroundAndTheDisabledLook) {
  for (const char* name : {"light", "dark"}) {
    SCOPED_TRACE(name);
    NamedClient theme;
    theme.SetThemeName(name);
    const ColorRGBA background = theme.GetColor(ColorID::kContentBackground);

    using Dial = V4AngleAltitudePickerSkin;
    const ColorRGBA face = Dial().GetColor(Dial::kFace, theme);
    // The line must differ from the face by 90 steps; for the other pairs 25 are enough.
    EXPECT_GE(Difference(face, Dial().GetColor(Dial::kLine, theme)), 90) << "the altitude cross";
    EXPECT_GE(Difference(face, background), 25);

    using Point = V4ReferencePointSkin;
    const ColorRGBA enabled = Point().GetColor(Point::kPen, theme, {});
    const ColorRGBA disabled =
        Point().GetColor(Point::kPen, theme, ControlState().Set(kStateDisabled, true));
    EXPECT_GE(Difference(enabled, background), 25) << "the grid";
    EXPECT_GE(Difference(enabled, disabled), 25) << "a disabled grid";
  }
}

}  // namespace
}  // namespace qelvesklumo
