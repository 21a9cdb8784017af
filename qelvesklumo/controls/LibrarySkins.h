#pragma once

#include <qelui/skins/ControlSkins.h>

// The skins of the library's own controls, which ModuleInfo adds to the toolkit's "V4" set, and
// what the skins of the library's own control classes must answer.

namespace qelvesklumo::controls {
class UI_AngleAltitudePicker;
class UI_ModeSwitcher;
}  // namespace qelvesklumo::controls

namespace qelui::skins::core {

template <>
class SkinInterface<qelvesklumo::controls::UI_AngleAltitudePicker> : public SkinBase {
 public:
  // The dial's lines, and the top and the bottom of its face.
  virtual paint::ColorRGBA GetLineColor(const ui::Theme& theme) const = 0;
  virtual paint::ColorRGBA GetFaceColor(const ui::Theme& theme) const = 0;
  virtual paint::ColorRGBA GetFaceBottomColor(const ui::Theme& theme) const = 0;
};

template <>
class SkinInterface<qelvesklumo::controls::UI_ModeSwitcher> : public SkinBase {
 public:
  virtual paint::ColorRGBA GetGripperColor(const ui::Theme& theme,
                                           qelui::controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetGripperShadeColor(const ui::Theme& theme,
                                                qelui::controls::ControlState state) const = 0;
  virtual paint::ColorRGBA GetDropIndicatorColor(const ui::Theme& theme) const = 0;
};

}  // namespace qelui::skins::core

namespace qelvesklumo::skins::v4 {

using qelui::controls::ControlState;
using qelui::paint::ColorRGBA;
using qelui::skins::core::SkinInterface;
using qelui::ui::Theme;

class V4AngleAltitudePickerSkin final : public SkinInterface<controls::UI_AngleAltitudePicker> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4AngleAltitudePickerSkin"; }
  ColorRGBA GetLineColor(const Theme& theme) const override;
  ColorRGBA GetFaceColor(const Theme& theme) const override;
  ColorRGBA GetFaceBottomColor(const Theme& theme) const override;
};

// A disabled control draws in the colour of disabled text.
class V4ReferencePointSkin final : public SkinInterface<qelui::controls::UI_ReferencePoint> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ReferencePointSkin"; }
  ColorRGBA GetFillColor(const Theme& theme, ControlState state) const override;
  ColorRGBA GetPenColor(const Theme& theme, ControlState state) const override;
  ColorRGBA GetSelectionColor(const Theme& theme) const override;
};

class V4ClickViewSkin final : public SkinInterface<qelui::controls::UI_ClickView> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ClickViewSkin"; }
  ColorRGBA GetHighlightColor(const Theme& theme) const override;
};

// The gripper has no shade.
class V4ModeSwitcherSkin final : public SkinInterface<controls::UI_ModeSwitcher> {
 public:
  std::string GetName() const override { return "qelvesklumo::V4ModeSwitcherSkin"; }
  ColorRGBA GetGripperColor(const Theme& theme, ControlState state) const override;
  ColorRGBA GetGripperShadeColor(const Theme& theme, ControlState state) const override;
  ColorRGBA GetDropIndicatorColor(const Theme& theme) const override;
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
