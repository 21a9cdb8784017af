#include <qelvesklumo/view/UI_LayoutTheme.h>

#include <tests/support/ScopedSkinGeneration.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qelvesklumo {
namespace {

using test_support::ScopedSkinGeneration;

TEST(LayoutTheme, AnExactRowWinsAndTheFallbackServesTheRest) {
  const UI_LayoutTheme theme(true);
  const ScopedSkinGeneration classic(4);
  EXPECT_EQ(theme.GetThemeEntry("dialog_large"_name, "dialog"_name).mBottomMargin, 30);
  EXPECT_EQ(theme.GetThemeEntry("dialog_large"_name, "tab_group"_name).mBottomMargin, 15);
  EXPECT_EQ(theme.GetSpacingOverride("unrelated_spacing"_name, "dialog_large"_name).mValue, 22);
  EXPECT_EQ(theme.GetSpacingOverride("unrelated_spacing"_name, "panel"_name).mValue, 10);
  EXPECT_THROW(theme.GetSpacingOverride("roomy"_name, "dialog"_name), std::runtime_error);
}

TEST(LayoutTheme, EachSkinGenerationHasItsOwnTables) {
  UI_LayoutTheme theme(true);
  theme.AddThemeEntry({.mThemeName = "poster"_name, .mSpacing = 40}, false);
  EXPECT_EQ(theme.GetThemeEntry("poster"_name, "row"_name).mSpacing, 40);
  EXPECT_THROW(theme.GetThemeEntry("toolbar"_name, {}), std::runtime_error);

  const ScopedSkinGeneration classic(4);
  EXPECT_THROW(theme.GetThemeEntry("poster"_name, "row"_name), std::runtime_error);
  EXPECT_EQ(theme.GetThemeEntry("toolbar"_name, {}).mSpacing, 0);
}

TEST(LayoutTheme, TheFirstExactRowAndTheLastFallbackWinAmongDuplicates) {
  UI_LayoutTheme theme(true);
  const auto spacing = [&](name_t themeName) {
    return theme.GetSpacingOverride("related_spacing"_name, themeName).mValue;
  };

  theme.AddSpacingOverride({"related_spacing"_name, "dialog"_name, 50}, /*appendOnly=*/true);
  theme.AddSpacingOverride({"related_spacing"_name, {}, 30}, /*appendOnly=*/true);
  EXPECT_EQ(spacing("dialog"_name), 5);
  EXPECT_EQ(spacing("panel"_name), 30);

  theme.AddSpacingOverride({"related_spacing"_name, "dialog"_name, 70}, /*appendOnly=*/false);
  EXPECT_EQ(spacing("dialog"_name), 70);

  theme.LoadDefaultTheme();
  EXPECT_EQ(spacing("panel"_name), 3);
  theme.ResetTheme();
  EXPECT_THROW(spacing("panel"_name), std::runtime_error);
}

}  // namespace
}  // namespace qelvesklumo
