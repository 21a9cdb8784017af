#include <qelui/ui/Theme.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/ui/Application.h>
#include <qelui/ui/Palettes.h>

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace qelui::ui {
namespace {

constexpr float kLargestDefaultFontSize = 13;
constexpr float kSmallFontStep = -2;
constexpr float kTitleFontStep = 3;

// Knows the application's font, which is slow to resolve, for as long as the application lives.
class Desktop final : public QObject {
 public:
  struct Font {
    std::u16string name;
    float size;
  };

  static Desktop& Get() {
    if (!Instance()) {
      StartApplication();
      Instance() = new Desktop;
    }
    return *Instance();
  }

  // Null until Get is first called.
  static QPointer<Desktop>& Instance() {
    static QPointer<Desktop> instance;
    return instance;
  }

  const Font& GetFont() {
    if (!mFont) {
      const QFont font = QApplication::font();
      const auto size = static_cast<float>(QFontInfo(font).pixelSize());
      mFont = Font{font.family().toStdU16String(), std::min(size, kLargestDefaultFontSize)};
    }
    return *mFont;
  }

  void ForgetFont() { mFont.reset(); }

 private:
  Desktop() : QObject(qApp) {}

  std::optional<Font> mFont;
};

class NamedTheme final : public Theme {
 public:
  explicit NamedTheme(QPalette (*makePalette)()) : mMakePalette(makePalette) {}

  QPalette GetPalette() const override { return mMakePalette(); }
  const std::u16string& GetFontName(TextSizeID id) const override { return Get()->GetFontName(id); }
  float GetFontSize(TextSizeID id) const override { return Get()->GetFontSize(id); }

 private:
  QPalette (*mMakePalette)();
};

TextSizeID Valid(TextSizeID id) { return id < kTextSizeCount ? id : kTextSizeDefault; }

Theme* gInstalledTheme = nullptr;

std::vector<std::weak_ptr<std::function<void()>>>& ThemeChangedFunctions() {
  static std::vector<std::weak_ptr<std::function<void()>>> functions;
  return functions;
}

}  // namespace

Theme* Theme::Get() {
  static Theme desktopTheme;
  return gInstalledTheme ? gInstalledTheme : &desktopTheme;
}

void Theme::Initialize(Theme* theme) { gInstalledTheme = theme; }

void Theme::Terminate() { gInstalledTheme = nullptr; }

const Theme* Theme::GetTheme(const ThemeName& name) {
  static const NamedTheme light(&MakeLightPalette);
  static const NamedTheme dark(&MakeDarkPalette);
  if (name.ToUTF8() == "light") return &light;
  if (name.ToUTF8() == "dark") return &dark;
  return nullptr;
}

void Theme::NotifyThemeChanged() {
  // A function may install others, or release them.
  const auto functions = ThemeChangedFunctions();
  for (const auto& installed : functions) {
    if (const auto function = installed.lock(); function && *function) {
      qelcore::config::ExecuteTopLevelFunction(*function);
    }
  }
}

QPalette Theme::GetPalette() const { return QApplication::palette(); }

paint::ColorRGBA Theme::GetColor(ColorID id) const {
  const auto found = mColors.find(id);
  return found != mColors.end() ? found->second : ColorFromPalette(id, GetPalette());
}

void Theme::SetColor(ColorID id, const paint::ColorRGBA& color) { mColors[id] = color; }

float Theme::GetBrightness() const { return Luminance(GetColor(ColorID::kContentBackground)); }

IconType Theme::GetIconType() const {
  return IsDark(GetColor(ColorID::kContentBackground)) ? IconType::kForDarkTheme
                                                       : IconType::kForLightTheme;
}

const std::u16string& Theme::GetFontName(TextSizeID id) const {
  if (const auto& name = mFontNames[Valid(id)]) return *name;
  if (const auto& name = mFontNames[kTextSizeDefault]) return *name;
  return Desktop::Get().GetFont().name;
}

float Theme::GetFontSize(TextSizeID id) const {
  if (const auto& size = mFontSizes[Valid(id)]) return *size;
  switch (id) {
    case kTextSizeSmall: return GetFontSize(kTextSizeDefault) + kSmallFontStep;
    case kTextSizeTitle: return GetFontSize(kTextSizeDefault) + kTitleFontStep;
    default: return Desktop::Get().GetFont().size;
  }
}

void Theme::SetFontName(TextSizeID id, std::u16string name) {
  mFontNames[Valid(id)] = std::move(name);
}

void Theme::SetFontSize(TextSizeID id, float size) { mFontSizes[Valid(id)] = size; }

void ApplicationLookChanged() {
  if (const auto& desktop = Desktop::Instance()) {
    desktop->ForgetFont();
    Theme::NotifyThemeChanged();
  }
}

void InstallThemeChangedFunction(const std::shared_ptr<std::function<void()>>& function) {
  Desktop::Get();  // From now on, changes to the application's look are announced.
  auto& functions = ThemeChangedFunctions();
  std::erase_if(functions, [](const auto& installed) { return installed.expired(); });
  functions.push_back(function);
}

const std::u16string& GetFontName(TextSizeID id) { return Theme::Get()->GetFontName(id); }

float GetFontSize(TextSizeID id) { return Theme::Get()->GetFontSize(id); }

IconType GetIconType() { return Theme::Get()->GetIconType(); }

}  // namespace qelui::ui
