#include <qelui/ui/Theme.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/controls/LibrarySkins.h>

#include <gtest/gtest.h>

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
    for (const ColorID id : {ColorID::kLine, ColorID::kHighlight, ColorID::kTextDisabled,
                             ColorID::kSelection, ColorID::kFace, ColorID::kLineDisabled}) {
      SetColor(id, Numbered(id));
    }
    Theme::Initialize(this);
  }
  ~NumberedTheme() override { Theme::Terminate(); }

  static ColorRGBA Numbered(ColorID id) {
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
  EXPECT_TRUE(set.GetSkin<controls::UI_FlyoutSubView>());

  // A host that initializes the module again, after it has put a skin of its own under that name.
  static const struct : SkinInterface<qelui::controls::UI_ClickView> {
    std::string GetName() const override { return "qelvesklumo::V4ClickViewSkin"; }
    ColorRGBA GetHighlightColor(const qelui::ui::ThemeClient&) const override { return {}; }
  } hostSkin{};
  SkinManager::RegisterSkin(hostSkin);
  module.Initialize();
  EXPECT_EQ(set.GetSkin<qelui::controls::UI_ClickView>(), &hostSkin) << "registered only once";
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
  EXPECT_EQ(point.GetColor(Point::kSelection, theme, disabled), numbered(ColorID::kSelection));

  const V4FlyoutSubviewSkin flyout;
  EXPECT_EQ(flyout.GetArrowColor({}), ColorID::kText);
  EXPECT_EQ(flyout.GetArrowColor(disabled), ColorID::kTextDisabled);
  EXPECT_EQ(flyout.GetShadowColor(disabled), ColorID::kShadow);

  const V4ModeSwitcherSkin switcher;
  EXPECT_EQ(switcher.GetGripperColor(theme, disabled), numbered(ColorID::kLineDisabled));
  EXPECT_EQ(switcher.GetGripperColor(theme, {}), numbered(ColorID::kLine));
  EXPECT_EQ(switcher.GetGripperShadeColor(theme, {}), qelui::paint::kTransparent);
  EXPECT_EQ(switcher.GetDropIndicatorColor(theme), numbered(ColorID::kHighlight));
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
