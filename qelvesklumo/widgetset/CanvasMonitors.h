#pragma once

#include <qelvesklumo/utility/Values.h>

// What the host calls when its canvas changes. Each does nothing once the widget set has been
// terminated, and throws std::bad_cast if the theme in place does not follow the brightness.
namespace qelvesklumo::canvas {

// "canvas_brightness_value": a number from 0 to 1 that the content background is to look like;
// "canvas_background_color": a dictionary of the numbers "red", "green", "blue" and "alpha", each
// from 0 to 1, for the canvas background. Either may be left out.
void BrightnessMonitor(const any_regular_t& news);

// The host's theme name. Changes nothing.
void ThemeMonitor(const any_regular_t& news);

// "canvas_theme_font_size": a size above 0 for the default font; "canvas_theme_font": its name.
void FontMonitor(const any_regular_t& news);

}  // namespace qelvesklumo::canvas
