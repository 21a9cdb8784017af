#pragma once

#include <qelvesklumo/utility/Values.h>

namespace qelui::controls {
class UI_Button;
}

namespace qelvesklumo {

// Gives `button` the look that "chrome_type", "variant", "style", "static_color", "component_size",
// "is_quiet", "is_emphasized", "is_selected" and "default" ask for. The first five take strings; an
// unknown word counts as absent. A picture button is always quiet.
void ApplyButtonChrome(const dictionary_t& params, qelui::controls::UI_Button& button,
                       bool commitAppearance);

}  // namespace qelvesklumo
