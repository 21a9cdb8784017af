/*
 * Checks that the theme follows the application's palette and font, that values set by hand win,
 * and that a skin set finds skins by kind and name. These tests change global state: the theme
 * tests undo their changes, while the skin stays registered, which is why it is a static object.
 */
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/Palettes.h>
#include <qelui/ui/Theme.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFont>
#include <QPalette>

namespace qelui {
namespace {

struct Gauge {};
struct Dial {};

}  // namespace

// Stands outside the anonymous namespace, because a template can only be specialised in a
// namespace that encloses it.
template <>
class skins::core::SkinInterface<Gauge> : public SkinBase {};
template <>
class skins::core::SkinInterface<Dial> : public SkinBase {};

namespace {

using ui::ColorID;
using ui::Theme;

TEST(Theme, FollowsTheApplicationAndSaysSo) {
  const QPalette palette = QApplication::palette();
  const QFont font = QApplication::font();
  int changes = 0;
  // Installing does not keep the function alive: once the test drops this pointer, two further
  // changes leave the count at 2. The function writes to a local, so it must not run after the
  // test.
  auto count = std::make_shared<std::function<void()>>([&] { ++changes; });
  ui::InstallThemeChangedFunction(count);
  EXPECT_EQ(ui::GetIconType(), ui::IconType::kForLightTheme);

  QApplication::setPalette(ui::MakeDarkPalette());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(ui::GetIconType(), ui::IconType::kForDarkTheme);
  EXPECT_GT(Luminance(Theme::Get()->GetColor(ColorID::kLine)), 0.5F);
  EXPECT_EQ(Theme::GetTheme("light")->GetIconType(), ui::IconType::kForLightTheme);

  QFont small = font;
  small.setPixelSize(10);
  QApplication::setFont(small);
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(ui::GetFontSize(), 10);

  count.reset();
  QApplication::setPalette(palette);
  QApplication::setFont(font);
  EXPECT_EQ(changes, 2);
}

TEST(Theme, WhatIsSetHoldsAndTheOtherFontsFollow) {
  Theme theme;
  theme.SetColor(ColorID::kContentBackground, paint::kBlack);
  theme.SetFontSize(ui::kTextSizeDefault, 20);
  theme.SetFontName(ui::kTextSizeDefault, u"Lettered");
  Theme::Initialize(&theme);

  // The brightness comes from the content background, and black gives 0.
  EXPECT_EQ(Theme::Get()->GetBrightness(), 0);
  EXPECT_EQ(ui::GetFontName(ui::kTextSizeTitle), u"Lettered");
  EXPECT_GT(ui::GetFontSize(ui::kTextSizeTitle), 20);
  // An unknown size falls back to the default one.
  EXPECT_EQ(ui::GetFontSize(ui::TextSizeID(-1)), 20);
  EXPECT_EQ(Theme::GetTheme("dark")->GetFontSize(ui::kTextSizeDefault), 20);

  // Ends the use of the local theme, so that later tests get the ordinary fonts again.
  Theme::Terminate();
  EXPECT_NE(ui::GetFontName(), u"Lettered");
}

TEST(Skins, ASetGivesOnlyRegisteredSkinsOfTheRightKind) {
  using namespace skins::core;
  static const struct : SkinInterface<Gauge> {
    std::string GetName() const override { return "brass"; }
  } brass{};

  SkinSet set;
  // Names may be added before their skins exist, since the lookup happens in GetSkin. The Dial
  // entry shares the name but stays empty, as the kind must match too.
  set.AddSkinsToSet({{SkinKey<Gauge>(), "brass"}, {SkinKey<Dial>(), "brass"}});
  EXPECT_FALSE(set.GetSkin<Gauge>());
  SkinManager::RegisterSkin(brass);
  EXPECT_EQ(set.GetSkin<Gauge>(), &brass);
  EXPECT_FALSE(set.GetSkin<Dial>());
}

}  // namespace
}  // namespace qelui
