/*
 * Checks the conversion of hue, saturation and brightness to RGB, and a theme editor that keeps
 * colours as keys along a scale of brightness. The tests place keys, then call SetBrightness, then
 * read the colours or the palette derived from them. The keys have saturation 0, so red, green and
 * blue all equal the key's own brightness and one number checks the interpolation.
 */
#include <qelui/paint/ColorSpaces.h>
#include <qelui/ui/KeyframeThemeEditor.h>

#include <gtest/gtest.h>
#include <QPalette>

namespace qelui {
namespace {

using paint::ColorRGBA;
using ui::ColorID;
using ui::KeyframeThemeEditor;
using Value = KeyframeThemeEditor::KeyValue;

void ExpectNear(const ColorRGBA& actual, const ColorRGBA& expected) {
  EXPECT_NEAR(actual.red, expected.red, 1e-5F);
  EXPECT_NEAR(actual.green, expected.green, 1e-5F);
  EXPECT_NEAR(actual.blue, expected.blue, 1e-5F);
  EXPECT_NEAR(actual.alpha, expected.alpha, 1e-5F);
}

TEST(HSBtoRGB, TurnsHueSaturationAndBrightnessIntoComponents) {
  struct Case {
    float hue, saturation, brightness;
    ColorRGBA rgb;
  };
  // Hue is a fraction of a full turn and wraps: 1.25 is a quarter turn, halfway between yellow and
  // green. Saturation 0.5 lifts the lowest component to 1 - 0.5 = 0.5.
  const Case cases[] = {
      {0, 0, 0.4F, {0.4F, 0.4F, 0.4F, 1}}, {0, 1, 1, {1, 0, 0, 1}},
      {1.0F / 3, 1, 1, {0, 1, 0, 1}},      {2.0F / 3, 1, 0.5F, {0, 0, 0.5F, 1}},
      {0.5F, 0.5F, 1, {0.5F, 1, 1, 1}},    {1.25F, 1, 1, {0.5F, 1, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hue << " " << c.saturation << " " << c.brightness);
    ExpectNear(paint::HSBtoRGB(c.hue, c.saturation, c.brightness), c.rgb);
  }
}

TEST(KeyframeThemeEditor, ColoursRunBetweenTheirKeysOrHoldUntilTheNext) {
  KeyframeThemeEditor editor(385);
  editor.SetColorKeyValue(ColorID::kContentBackground, 0, Value(0, 0, 0.2F, 1, false));
  // The last argument holds this value until the next key: 0.9 still gives 0.4, and the jump comes
  // at 1. Before it, 0.25 is halfway between the keys and gives 0.3.
  editor.SetColorKeyValue(ColorID::kContentBackground, 0.5F, Value(0, 0, 0.4F, 1, true));
  editor.SetColorKeyValue(ColorID::kContentBackground, 1, Value(0, 0, 1, 1, false));
  // This key must be ignored; if it were kept, the colour would be black, which the check after
  // the loop rules out.
  editor.SetColorKeyValue(ColorID::kCanvasBackground, 0, Value(0, 0, 0, 1, false));

  // A brightness below the scale, such as -3, gives the colour of the first key.
  const std::pair<float, float> grey[] = {{0, 0.2F},    {0.25F, 0.3F}, {0.5F, 0.4F},
                                          {0.9F, 0.4F}, {1, 1},        {-3, 0.2F}};
  for (const auto& [brightness, level] : grey) {
    editor.SetBrightness(brightness);
    ExpectNear(editor.GetColor(ColorID::kContentBackground), {level, level, level, 1});
  }
  // Only colours below the editor's count have keys.
  EXPECT_NE(editor.GetColor(ColorID::kCanvasBackground), paint::kBlack);

  editor.SetColor(ColorID::kPlainLine, {1, 0, 0, 1});
  editor.SetColorKeyValue(ColorID::kPlainLine, 0, Value(0, 0, 0.5F, 1, false));
  // An independent colour keeps what SetColor gave it, although it has a key.
  editor.SetIndependent(ColorID::kPlainLine, true);
  editor.SetBrightness(0.3F);
  EXPECT_EQ(editor.GetColor(ColorID::kPlainLine), (ColorRGBA{1, 0, 0, 1}));
  editor.SetIndependent(ColorID::kPlainLine, false);
  // The brightness is the same as before, so skipping an unchanged value here could leave the old
  // red in place.
  editor.SetBrightness(0.3F);
  ExpectNear(editor.GetColor(ColorID::kPlainLine), {0.5F, 0.5F, 0.5F, 1});

  // Without keys there is nothing to compute, so the colour set by hand survives a new brightness.
  editor.ClearColorKeyValue(ColorID::kPlainLine);
  editor.SetColor(ColorID::kPlainLine, {0, 1, 0, 1});
  editor.SetBrightness(0.9F);
  EXPECT_EQ(editor.GetColor(ColorID::kPlainLine), (ColorRGBA{0, 1, 0, 1}));
}

TEST(KeyframeThemeEditor, FindsTheBrightnessThatGivesALightnessAndDarkensThePalette) {
  KeyframeThemeEditor editor(385);
  editor.SetColorKeyValue(ColorID::kContentBackground, 0, Value(0, 0, 0.1F, 1, false));
  editor.SetColorKeyValue(ColorID::kContentBackground, 1, Value(0, 0, 0.9F, 1, false));
  // The reverse of reading a colour: 0.5 lies at (0.5 - 0.1) / (0.9 - 0.1) = 0.5 on the scale.
  EXPECT_NEAR(editor.GetSourceBrightness({0.5F, 0.5F, 0.5F, 1}, ColorID::kContentBackground), 0.5F,
              1e-3F);
  // White is lighter than the last key, so the end of the scale is the answer.
  EXPECT_NEAR(editor.GetSourceBrightness(paint::kWhite, ColorID::kContentBackground), 1, 1e-3F);
  editor.SetBrightness(0.25F);
  // This colour has no keys to search, so the current brightness comes back.
  EXPECT_EQ(editor.GetSourceBrightness(paint::kWhite, ColorID::kPlainLine), 0.25F);

  editor.SetBrightness(0.9F);
  EXPECT_LT(editor.GetPalette().color(QPalette::WindowText).lightnessF(), 0.5);
  editor.SetBrightness(0.1F);
  EXPECT_GT(editor.GetPalette().color(QPalette::WindowText).lightnessF(), 0.5);
  EXPECT_EQ(editor.GetIconType(), ui::IconType::kForDarkTheme);
}

}  // namespace
}  // namespace qelui
