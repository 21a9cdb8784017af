#pragma once

#include <string_view>

namespace qelvesklumo {

// The key of a bool among the toolkit's custom settings. When it is true, rows, columns and
// overlays follow the layout theme also in views without the Vantor policy.
inline constexpr std::string_view APPLY_MARGIN_AND_SPACING_TO_NONCREATING_CONTROLS =
    "qelvesklumo.lumo_interface.ApplyMarginAndSpacingToNonCreatingControls.";

}  // namespace qelvesklumo
