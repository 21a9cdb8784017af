#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/Theme.h>

namespace qelui::skins::core {
class SkinSet;
}

namespace qelui::ui {

// The part of a node that knows which theme and which skins it draws with.
class QELVESKLUMO_API ThemeClient {
 public:
  // The theme that this client or its nearest ancestor names, else Theme::Get.
  const Theme& UI_GetCurrentTheme() const;
  const skins::core::SkinSet& UI_GetCurrentSkinSet() const;

  // A name that Theme::GetTheme does not know is kept, and has no effect.
  void SetThemeName(ThemeName name);
  const ThemeName& GetThemeName() const { return mThemeName; }

  paint::ColorRGBA GetColor(ColorID id) const { return UI_GetCurrentTheme().GetColor(id); }

 protected:
  virtual ~ThemeClient() = default;

  // The client whose theme this one inherits, or null.
  virtual const ThemeClient* GetThemeParent() const = 0;

  // Told the theme that SetThemeName named, or null if this client now inherits its theme.
  virtual void NamedThemeChanged(const Theme* theme) = 0;

 private:
  ThemeName mThemeName;
};

}  // namespace qelui::ui
