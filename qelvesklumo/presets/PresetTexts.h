#pragma once

#include <qelcore/string/Strings.h>
#include <qelvesklumo/utility/Values.h>

#include <string>
#include <string_view>

// The texts of a preset widget: each may be replaced by the string under its key in the widget's
// "localization_set", and is then translated if it is a "$$$/" key.
namespace qelvesklumo::presets {

std::string GetPresetText(const dictionary_t& localization, name_t key, std::string_view fallback);
qelcore::UTF16String GetPresetTextUTF16(const dictionary_t& localization, name_t key,
                                        std::string_view fallback);

inline constexpr std::string_view kCustomPresetName =
    "$$$/qelvesklumo/UI_LumoPresetAdapter/CustomStateName=Custom";
inline constexpr std::string_view kUserPresetsCategoryName =
    "$$$/qelvesklumo/UI_LumoPresetAdapter/UserPresetsCategoryName=User Presets";

}  // namespace qelvesklumo::presets
