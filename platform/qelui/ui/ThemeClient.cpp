#include <qelui/ui/ThemeClient.h>

#include <qelui/skins/SkinManager.h>

#include <utility>

namespace qelui::ui {

const Theme& ThemeClient::UI_GetCurrentTheme() const {
  for (const ThemeClient* client = this; client; client = client->GetThemeParent()) {
    if (const Theme* theme = Theme::GetTheme(client->mThemeName)) return *theme;
  }
  return *Theme::Get();
}

const skins::core::SkinSet& ThemeClient::UI_GetCurrentSkinSet() const {
  return skins::core::SkinManager::GetDefaultSet();
}

void ThemeClient::SetThemeName(ThemeName name) {
  if (name == mThemeName) return;
  mThemeName = std::move(name);
  NamedThemeChanged(Theme::GetTheme(mThemeName));
}

}  // namespace qelui::ui
