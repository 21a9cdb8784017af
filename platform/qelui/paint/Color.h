#pragma once

// Colours as values, for any thread. Nothing here throws.

namespace qelui::paint {

// Components run from 0 to 1 and are not premultiplied.
struct ColorRGBA {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 1;

  friend constexpr bool operator==(const ColorRGBA&, const ColorRGBA&) = default;
};

inline constexpr ColorRGBA kBlack{0, 0, 0, 1};
inline constexpr ColorRGBA kWhite{1, 1, 1, 1};
inline constexpr ColorRGBA kTransparent{0, 0, 0, 0};

// The colour that lies the fraction `amount` of the way from `from` to `to`.
constexpr ColorRGBA Mix(const ColorRGBA& from, const ColorRGBA& to, float amount) {
  const auto mix = [amount](float a, float b) { return a + (b - a) * amount; };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
          mix(from.alpha, to.alpha)};
}

// How light a colour looks, from 0 to 1.
constexpr float Luminance(const ColorRGBA& color) {
  return 0.299F * color.red + 0.587F * color.green + 0.114F * color.blue;
}

constexpr bool IsDark(const ColorRGBA& color) { return Luminance(color) < 0.5F; }

}  // namespace qelui::paint
