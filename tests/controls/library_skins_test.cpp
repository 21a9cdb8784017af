#include <qelui/ui/Theme.h>
#include <qelvesklumo/ModuleInfo.h>
#include <qelvesklumo/controls/LibrarySkins.h>

#include <gtest/gtest.h>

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

  const V4ModeSwitcherSkin switcher;
  EXPECT_EQ(switcher.GetGripperColor(theme, disabled), numbered(ColorID::kLineDisabled));
  EXPECT_EQ(switcher.GetGripperColor(theme, {}), numbered(ColorID::kLine));
  EXPECT_EQ(switcher.GetGripperShadeColor(theme, {}), qelui::paint::kTransparent);
  EXPECT_EQ(switcher.GetDropIndicatorColor(theme), numbered(ColorID::kHighlight));
}

}  // namespace
}  // namespace qelvesklumo
