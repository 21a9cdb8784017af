#pragma once

namespace qelui::ui {
class KeyframeThemeEditor;
}

namespace qelvesklumo::canvas {

// Gives the canvas theme its colours along the brightness, from a dark canvas at 0 to a light one
// at 1, and computes them for the brightness that the theme has.
void ApplyKeyframeThemeTable(qelui::ui::KeyframeThemeEditor& editor);

}  // namespace qelvesklumo::canvas
