#pragma once

#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/SharedParameters.h>

#include <optional>
#include <string>

namespace qelui::controls {
class UI_Button;
}

namespace qelvesklumo {

inline constexpr Parameter<bool> kIsDefault{"default"_name, false, "Return presses the button."};
inline constexpr Parameter<std::string> kChromeType{
    "chrome_type"_name, kNoDefault,
    "`'call to action'`, `'primary'`, `'secondary'`, `'negative'`, `'overbackground'` or "
    "`'action'`."};
inline constexpr Parameter<std::string> kVariant{
    "variant"_name, kNoDefault,
    "`'accent'`, `'primary'`, `'secondary'`, `'negative'` or `'action'`."};
inline constexpr Parameter<std::string> kStyle{"style"_name, kNoDefault,
                                               "`'fill'` or `'outline'`."};
inline constexpr Parameter<std::string> kStaticColor{"static_color"_name, kNoDefault,
                                                     "`'black'` or `'white'`, whatever the theme."};
inline constexpr auto kIsQuiet = shared::kIsQuiet.WithMeaning(
    "The border shows only under the pointer. A picture alone is always quiet.");
inline constexpr auto kIsEmphasized =
    shared::kIsEmphasized.WithMeaning("Drawn as switched on, in the accent colour.");

// Gives `button` the look that "chrome_type", "variant", "style", "static_color", "component_size",
// "is_quiet", "is_emphasized", "is_selected" and "default" ask for. An unknown word counts as
// absent. A picture button is always quiet.
void ApplyButtonChrome(const ParsedParameters& params, qelui::controls::UI_Button& button,
                       bool commitAppearance);

// "button_inner_bevel", "button_outer_bevel" and "inset_undrawn_space", each where it is given.
void ApplyBevelSettings(const ParsedParameters& params, qelui::controls::UI_Button& button);

// With true, `button` always draws its border, with false never; without, as its kind does.
void ShowBorder(std::optional<bool> show, qelui::controls::UI_Button& button);

}  // namespace qelvesklumo
