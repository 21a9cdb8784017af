/*
 * Derives theme colours from a single brightness. Key values are only stored when set;
 * SetBrightness then evaluates each colour that is not independent and writes the result into the
 * base theme, where GetColor finds it. GetSourceBrightness goes the other way, trying brightnesses
 * until one matches a given lightness.
 */
#include <qelui/ui/KeyframeThemeEditor.h>

#include <qelui/paint/ColorSpaces.h>

#include <qelui/qt/Conversions.h>
#include <qelui/ui/Palettes.h>

#include <QPalette>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qelui::ui {
namespace {

// The steps in which GetSourceBrightness searches the brightness.
constexpr int kSearchSteps = 1000;

}  // namespace

paint::ColorRGBA KeyframeThemeEditor::KeyValue::ToRGBA() const {
  return paint::HSBtoRGB(mHue, mSaturation, mBrightness, mAlpha);
}

void KeyframeThemeEditor::ClearColorKeyValue(ColorID id) { mKeys.erase(id); }

void KeyframeThemeEditor::SetColorKeyValue(ColorID id, float key, const KeyValue& value) {
  // An identifier out of range is ignored without an error.
  if (static_cast<std::size_t>(id) >= mColorCount) return;
  auto& keys = mKeys[id];
  const float at = std::clamp(key, 0.0F, 1.0F);
  keys.insert_or_assign(at, value);
}

void KeyframeThemeEditor::SetIndependent(ColorID id, bool independent) {
  if (independent) {
    mIndependent.insert(id);
  } else {
    mIndependent.erase(id);
  }
}

void KeyframeThemeEditor::SetBrightness(float brightness) {
  // A NaN would pass through the clamp, so it is caught first and becomes 0.
  mBrightness = std::isnan(brightness) ? 0 : std::clamp(brightness, 0.0F, 1.0F);
  for (const auto& [id, keys] : mKeys) {
    if (mIndependent.contains(id)) continue;
    if (const auto color = ColorAt(id, mBrightness)) SetColor(id, *color);
  }
}

float KeyframeThemeEditor::GetSourceBrightness(const paint::ColorRGBA& color, ColorID id) const {
  if (!mKeys.contains(id)) return mBrightness;
  const float wanted = paint::Luminance(color);
  float best = mBrightness;
  float nearest = INFINITY;
  for (int step = 0; step <= kSearchSteps; ++step) {
    const float brightness = static_cast<float>(step) / kSearchSteps;
    // Dereferencing is sound because an entry in mKeys gets a key as it is made and is only ever
    // erased whole.
    const float distance = std::abs(paint::Luminance(*ColorAt(id, brightness)) - wanted);
    // The strict comparison keeps the lowest brightness among equals, as where a colour holds.
    if (distance < nearest) {
      nearest = distance;
      best = brightness;
    }
  }
  return best;
}

QPalette KeyframeThemeEditor::GetPalette() const {
  const paint::ColorRGBA background = GetColor(ColorID::kContentBackground);
  QPalette palette = paint::IsDark(background) ? MakeDarkPalette() : MakeLightPalette();
  palette.setColor(QPalette::Window, qt::ToQt(background));
  return palette;
}

std::optional<paint::ColorRGBA> KeyframeThemeEditor::ColorAt(ColorID id, float brightness) const {
  const auto found = mKeys.find(id);
  if (found == mKeys.end() || found->second.empty()) return std::nullopt;
  const auto& keys = found->second;
  const auto above = keys.lower_bound(brightness);
  // With keys at 0.2 and 0.8, a brightness of 0.1 takes the first key's colour and 0.9 the last
  // one's.
  if (above == keys.begin() || (above != keys.end() && above->first == brightness)) {
    return above->second.ToRGBA();
  }
  const auto below = std::prev(above);
  if (above == keys.end() || below->second.mHolds) return below->second.ToRGBA();
  // With those keys, 0.5 gives (0.5 - 0.2) / (0.8 - 0.2) = 0.5, an even mix of the two RGBA
  // colours rather than of their hues.
  const float amount = (brightness - below->first) / (above->first - below->first);
  return paint::Mix(below->second.ToRGBA(), above->second.ToRGBA(), amount);
}

}  // namespace qelui::ui
