#pragma once

// The picture that the tone-curve example edits: a dusky landscape, made rather than read, so
// that the example needs no file. Plain C++, so that a test can make the same picture.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tone_curve {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // Row by row, four bytes a pixel.
};

// A sky that darkens upward, a low sun, and two ranges of hills in shadow.
inline Picture MakePicture(int width = 320, int height = 200) {
  Picture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  const double sunX = 0.68 * width, sunY = 0.52 * height, sunRadius = 0.07 * height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const double up = 1.0 - double(y) / height;
      double r = 250 - 170 * up, g = 170 - 120 * up, b = 110 + 40 * up;
      const double sun = std::hypot(x - sunX, y - sunY) / sunRadius;
      if (sun < 1) {
        r = 255, g = 236, b = 190;
      } else if (sun < 3) {
        const double glow = (3 - sun) / 2 * 0.5;
        r += (255 - r) * glow, g += (220 - g) * glow, b += (160 - b) * glow;
      }
      const double far = height * (0.62 + 0.05 * std::sin(x * 0.021) + 0.03 * std::sin(x * 0.057));
      const double near =
          height * (0.78 + 0.07 * std::sin(x * 0.013 + 1) + 0.02 * std::sin(x * 0.09));
      if (y > near) {
        const double depth = (y - near) / (height - near + 1);
        r = 40 - 25 * depth, g = 32 - 20 * depth, b = 38 - 20 * depth;
      } else if (y > far) {
        r = 110, g = 80, b = 96;
      }
      // A little grain, the same at every run, as a photograph has.
      const double grain =
          double((std::uint32_t(x) * 2654435761U ^ std::uint32_t(y) * 40503U) % 17) - 8;
      r += grain, g += grain, b += grain;
      std::uint8_t* pixel = &picture.rgba[(std::size_t(y) * width + x) * 4];
      pixel[0] = std::uint8_t(std::clamp(r, 0.0, 255.0));
      pixel[1] = std::uint8_t(std::clamp(g, 0.0, 255.0));
      pixel[2] = std::uint8_t(std::clamp(b, 0.0, 255.0));
      pixel[3] = 255;
    }
  }
  return picture;
}

// How many pixels have each level of luminance.
inline std::array<int, 256> LevelCounts(const Picture& picture) {
  std::array<int, 256> counts{};
  for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
    const double luminance =
        0.299 * picture.rgba[i] + 0.587 * picture.rgba[i + 1] + 0.114 * picture.rgba[i + 2];
    ++counts[std::clamp(int(std::lround(luminance)), 0, 255)];
  }
  return counts;
}

}  // namespace tone_curve
