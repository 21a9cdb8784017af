/*
 * Turns hue, saturation and brightness into red, green and blue with one formula, evaluated at a
 * different offset for each channel.
 */
#include <qelui/paint/ColorSpaces.h>

#include <algorithm>
#include <cmath>

namespace qelui::paint {

ColorRGBA HSBtoRGB(float hue, float saturation, float brightness, float alpha) {
  // Wraps the hue into one turn: -0.25 becomes 0.75.
  const float turns = hue - std::floor(hue);
  const float sector = turns * 6;
  const auto channel = [&](float offset) {
    const float k = std::fmod(offset + sector, 6.0F);
    const float ramp = std::clamp(std::min(k, 4 - k), 0.0F, 1.0F);
    return brightness * (1 - saturation * ramp);
  };
  return {channel(5), channel(3), channel(1), alpha};
}

}  // namespace qelui::paint
