#pragma once

#include <qelui/controls/UI_ReferencePoint.h>
#include <qelui/skins/ControlSkins.h>
#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>

// The skins of the library's own controls, which ModuleInfo adds to the toolkit's "V4" set, and
// what the skins of the library's own control classes must answer.

namespace qelvesklumo::controls {
class UI_ModeSwitcher;
}

// The colours of a mode switcher: its gripper, the gripper's shade, and the place where a dragged
// item would be dropped.
template <>
class qelui::skins::core::SkinInterface<qelvesklumo::controls::UI_ModeSwitcher> : public SkinBase {
 public:
  virtual paint::ColorRGBA GetGripperColor(const ui::ThemeClient& theme,
                                           qelui::controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetGripperShadeColor(const ui::ThemeClient& theme,
                                                qelui::controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetDropIndicatorColor(const ui::ThemeClient& theme) const = 0;
};

namespace qelvesklumo::skins::v4 {

using qelui::controls::ControlState;
using qelui::paint::ColorRGBA;
using qelui::skins::core::SkinInterface;
using qelui::ui::ThemeClient;

// The dial's line, and both parts of its face.
class V4AngleAltitudePickerSkin final : public SkinInterface<controls::UI_AngleAltitudePicker> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4AngleAltitudePickerSkin"; }
  ColorRGBA GetColor(Part part, const ThemeClient& theme) const override;
};

// A disabled control draws in the colour of disabled text.
class V4ReferencePointSkin final : public SkinInterface<qelui::controls::UI_ReferencePoint> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ReferencePointSkin"; }
  ColorRGBA GetColor(Part part, const ThemeClient& theme, ControlState state) const override;
};

class V4ClickViewSkin final : public SkinInterface<qelui::controls::UI_ClickView> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ClickViewSkin"; }
  ColorRGBA GetHighlightColor(const ThemeClient& theme) const override;
};

// A window with a one-pixel border, and an arrow in the colour of text. Not in the library's list:
// a host that wants it puts it in a set of its own.
class V4FlyoutSubviewSkin final : public SkinInterface<controls::UI_FlyoutSubView> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4FlyoutSubviewSkin"; }
  void DrawBackground(qelui::paint::Painter& painter, const ThemeClient& theme,
                      const qelui::RectF32& frame) const override;
  qelui::ui::ColorID GetArrowColor(ControlState state) const override;
  qelui::ui::ColorID GetShadowColor(ControlState state) const override;
};

// The gripper has no shade; the drop mark is in the colour of highlights.
class V4ModeSwitcherSkin final : public SkinInterface<controls::UI_ModeSwitcher> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ModeSwitcherSkin"; }
  ColorRGBA GetGripperColor(const ThemeClient& theme, ControlState state) const override;
  ColorRGBA GetGripperShadeColor(const ThemeClient& theme, ControlState state) const override;
  ColorRGBA GetDropIndicatorColor(const ThemeClient& theme) const override;
};

// The only instance of `Skin`, made and registered with the toolkit's skin manager on first use.
// It lives as long as the process.
template <typename Skin>
class SkinSingleton {
 public:
  SkinSingleton() = delete;

  static const Skin& Get() {
    static const Skin* const S_instanceP = [] {
      static const Skin skin;
      qelui::skins::core::SkinManager::RegisterSkin(skin);
      return &skin;
    }();
    return *S_instanceP;
  }
};

// The library's controls paired with the names of their skins, each skin registered.
qelui::skins::core::SkinList BuildLibrarySkinList();

}  // namespace qelvesklumo::skins::v4
