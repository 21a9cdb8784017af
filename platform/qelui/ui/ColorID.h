#pragma once

// The numbered colours of a theme, as names. Constants only.

#include <cstdint>

namespace qelui::ui {

// The numbered colours of a theme. A host may give colours to further numbers.
enum class ColorID : std::uint32_t {
  // What controls draw with when their skin set has no skin for them.
  kPlainSelection = 8,
  kPlainLineShade = 14,
  kPlainLine = 19,
  kPlainFaceTop = 27,
  kPlainFaceBottom = 28,
  kArrowTip = 65,
  kArrowTipRollover = 66,
  kArrowTipDown = 67,
  kArrowTipDisabled = 68,
  kArrowBase = 69,
  kArrowBaseRollover = 70,
  kArrowBaseDown = 71,
  kArrowBaseDisabled = 72,
  kArrowShadow = 73,
  kArrowShadowRollover = 74,
  kArrowShadowDown = 75,
  kArrowShadowDisabled = 76,
  kContentBackground = 277,
  kPlainLineDisabled = 309,
  kPlainDropIndicator = 365,
  kPlainHighlight = 367,

  kCanvasBackground = 10001,

  // What skins draw with.
  kBackground = 4000001,
  kLine = 4000005,
  kHighlight = 4000007,
  kText = 4000011,
  kTextDisabled = 4000012,
  kSelection = 4000013,
  kFace = 4000020,
  kLineDisabled = 4000022,
  kBorder = 4000054,
  kShadow = 4000073,
};

}  // namespace qelui::ui
