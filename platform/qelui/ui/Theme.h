#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/ImmutableString.h>
#include <qelui/paint/Color.h>
#include <qelui/ui/ColorID.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QPalette;

namespace qelui::ui {

using ThemeName = qelcore::utility::ImmutableString;

// Chooses one of a theme's fonts. A number that names none stands for the default.
using TextSizeID = std::uint64_t;
inline constexpr TextSizeID kTextSizeDefault = 0;
inline constexpr TextSizeID kTextSizeSmall = 1;
inline constexpr TextSizeID kTextSizeTitle = 2;
inline constexpr TextSizeID kTextSizeCount = 3;

// Which of an icon's variants shows up against the background.
enum class IconType { kForLightTheme = 1, kForDarkTheme = 2 };

// The colours and fonts of the user interface. Whatever has not been set follows the palette and
// the font of the Qt application, so a dark desktop gives a dark theme. UI thread only.
class QELVESKLUMO_API Theme {
 public:
  Theme() = default;
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;
  virtual ~Theme() = default;

  // The theme of every node that names no other.
  static Theme* Get();

  // Makes `theme` the one that Get returns, until Terminate. It is not owned.
  static void Initialize(Theme* theme);
  static void Terminate();

  // One of the themes "light" and "dark", which have fixed palettes and the fonts of Get; else
  // null.
  static const Theme* GetTheme(const ThemeName& name);

  // Calls the theme-changed functions. The setters leave that to their caller, so that several
  // changes are announced once; a change of the application's palette or font announces itself.
  static void NotifyThemeChanged();

  virtual QPalette GetPalette() const;

  // A number that has no colour gives that of text.
  paint::ColorRGBA GetColor(ColorID id) const;
  void SetColor(ColorID id, const paint::ColorRGBA& color);

  // How light the content background is, from 0 to 1.
  float GetBrightness() const;
  IconType GetIconType() const;

  // Sizes are in pixels. The default size is the application's, but at most 13, which is what the
  // fixed heights of controls have room for. The other fonts follow the default one.
  virtual const std::u16string& GetFontName(TextSizeID id) const;
  virtual float GetFontSize(TextSizeID id) const;
  void SetFontName(TextSizeID id, std::u16string name);
  void SetFontSize(TextSizeID id, float size);

 private:
  std::map<ColorID, paint::ColorRGBA> mColors;
  std::array<std::optional<std::u16string>, kTextSizeCount> mFontNames;
  std::array<std::optional<float>, kTextSizeCount> mFontSizes;
};

// Calls `function` after each change of the theme, for as long as the caller keeps it alive. What
// it throws goes to the error manager.
QELVESKLUMO_API void InstallThemeChangedFunction(
    const std::shared_ptr<std::function<void()>>& function);

// For the application's event filter, once Qt's font or palette has changed: announces the change
// to the theme-changed functions, if any have been installed.
QELVESKLUMO_API void ApplicationLookChanged();

// Shorthands for asking Theme::Get. A name holds until the theme or the application's font changes.
QELVESKLUMO_API const std::u16string& GetFontName(TextSizeID id = kTextSizeDefault);
QELVESKLUMO_API float GetFontSize(TextSizeID id = kTextSizeDefault);
QELVESKLUMO_API IconType GetIconType();

}  // namespace qelui::ui
