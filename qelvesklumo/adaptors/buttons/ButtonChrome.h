#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>

#include <string>

namespace qelui::controls {
class UI_Button;
}

namespace qelvesklumo {

inline constexpr Parameter<bool> kIsDefault{"default"_name, false, "Return presses the button."};
inline constexpr Parameter<std::string> kChromeType{"chrome_type"_name, kNoDefault,
                                                    "The kind of button that it looks like."};
inline constexpr Parameter<std::string> kVariant{"variant"_name, kNoDefault, "Its colours."};
inline constexpr Parameter<std::string> kStyle{"style"_name, kNoDefault, "Filled or outlined."};
inline constexpr Parameter<std::string> kStaticColor{"static_color"_name, kNoDefault,
                                                     "Black or white, whatever the theme."};
inline constexpr Parameter<bool> kIsQuiet{"is_quiet"_name, false,
                                          "The border shows only under the pointer."};
inline constexpr Parameter<bool> kShowBorder{"show_border"_name, kNoDefault,
                                             "Whether the border is drawn."};
inline constexpr Parameter<bool> kIsSelected{"is_selected"_name, false, "Drawn as switched on."};
inline constexpr Parameter<bool> kIsEmphasized{"is_emphasized"_name, false,
                                               "Drawn as switched on, in the accent colour."};

// Gives `button` the look that "chrome_type", "variant", "style", "static_color", "component_size",
// "is_quiet", "is_emphasized", "is_selected" and "default" ask for. The first five take strings; an
// unknown word counts as absent. A picture button is always quiet.
void ApplyButtonChrome(const dictionary_t& params, qelui::controls::UI_Button& button,
                       bool commitAppearance);

}  // namespace qelvesklumo
