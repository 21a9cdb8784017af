#pragma once

#include <qelui/controls/SizedComponent.h>

namespace qelui::controls {

// The look of a button. Most combinations give the desktop's ordinary button. A call to action and
// the accent variant are filled with the highlight colour, the negative ones with red; the outline
// style draws such a colour as a line, and a static colour takes its place.
struct ButtonComponents {
  enum class ButtonChromeTypes {
    kCallToAction = 0,
    kPrimary = 1,
    kPrimaryQuiet = 2,
    kSecondary = 3,
    kSecondaryQuiet = 4,
    kNegative = 5,
    kNegativeQuiet = 6,
    kOverBackground = 7,  // A white outline.
    kOverBackgroundQuiet = 8,
    kAction = 9,
    kActionQuiet = 10,
  };
  enum class Variant { kAction = 0, kPrimary = 1, kSecondary = 2, kAccent = 3, kNegative = 4 };
  enum class Style { kFill = 0, kOutline = 1 };
  enum class StaticColor { kNone = 0, kBlack = 1, kWhite = 2 };

  ButtonChromeTypes chromeType = ButtonChromeTypes::kAction;
  Variant variant = Variant::kAction;
  Style style = Style::kFill;
  StaticColor staticColor = StaticColor::kNone;
  SizeVariation size = SizeVariation::kSmall;
  // Shows its panel only under the pointer, and while pressed or selected.
  bool isQuiet = false;
  // Takes the highlight colour while selected.
  bool isEmphasized = false;
  bool isSelected = false;
  // A mark in the corner, which says that holding the button offers more.
  bool hasHoldIcon = false;
  // Ends a dialog, and has more room around its text.
  bool isCommit = false;
};

}  // namespace qelui::controls
