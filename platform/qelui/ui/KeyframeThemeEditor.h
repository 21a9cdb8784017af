#pragma once

#include <qelui/ui/Theme.h>

#include <cstddef>
#include <map>
#include <set>
#include <vector>

namespace qelui::ui {

// A theme whose colours follow one brightness, for a host that sets the lightness of its canvas
// rather than a palette. Each colour is given as key values along the brightness, from 0 to 1; in
// between, a colour runs evenly from one key value to the next, or holds until the next one. The
// palette follows the content background. UI thread only.
class KeyframeThemeEditor : public Theme {
 public:
  // A colour at one key: hue (in turns), saturation, brightness and alpha, from 0 to 1.
  struct KeyValue {
    KeyValue(float hue, float saturation, float brightness, float alpha, bool holds)
        : mHue(hue),
          mSaturation(saturation),
          mBrightness(brightness),
          mAlpha(alpha),
          mHolds(holds) {}

    paint::ColorRGBA ToRGBA() const;

    float mHue;
    float mSaturation;
    float mBrightness;
    float mAlpha;
    bool mHolds;  // Whether the colour keeps this value up to the next key.
  };

  // Colours with an identifier below `colorCount` can have key values; the others are the theme's
  // ordinary ones.
  explicit KeyframeThemeEditor(std::size_t colorCount) : mColorCount(colorCount) {}

  void ClearColorKeyValue(ColorID id);
  // `key` is the brightness, clamped to 0 to 1; a key that the colour has is replaced.
  void SetColorKeyValue(ColorID id, float key, const KeyValue& value);

  // An independent colour keeps what SetColor gave it when the brightness changes.
  void SetIndependent(ColorID id, bool independent);

  // Recomputes the colours that have key values and are not independent, also for the brightness
  // that the theme has already. Announces nothing: call NotifyThemeChanged.
  void SetBrightness(float brightness);
  float GetBrightness() const { return mBrightness; }

  // The brightness at which the key values of `id` come nearest to the lightness of `color`; the
  // present brightness if `id` has none.
  float GetSourceBrightness(const paint::ColorRGBA& color, ColorID id) const;

  QPalette GetPalette() const override;

 private:
  std::optional<paint::ColorRGBA> ColorAt(ColorID id, float brightness) const;

  std::size_t mColorCount;
  std::map<ColorID, std::map<float, KeyValue>> mKeys;
  std::set<ColorID> mIndependent;
  float mBrightness = 1;
};

}  // namespace qelui::ui
