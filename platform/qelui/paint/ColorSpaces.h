#pragma once

#include <qelui/paint/Color.h>

namespace qelui::paint {

// The colour of a hue (in turns: 0 and 1 are red), a saturation and a brightness, each from 0 to 1.
ColorRGBA HSBtoRGB(float hue, float saturation, float brightness, float alpha = 1);

}  // namespace qelui::paint
