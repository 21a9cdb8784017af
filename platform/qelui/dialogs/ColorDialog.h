#pragma once

#include <qelui/paint/Color.h>

#include <optional>
#include <string_view>

namespace qelui::ui {
class UI_Node;
}

namespace qelui::dialogs {

enum class ColorAlpha { kOpaque, kEditable };

// Asks the user for a colour, starting from `initial`, modally over the window of `parent` (see
// GetDialogParent). Answers the colour, or nothing if the user cancelled. It is Qt's own dialog
// rather than the desktop's, so that a test can answer it as a user would. Runs a nested event
// loop, in which any callback may run, also one that destroys `parent`: that cancels. With
// kOpaque the answer's alpha is that of `initial`.
std::optional<paint::ColorRGBA> ChooseColor(const ui::UI_Node* parent,
                                            const paint::ColorRGBA& initial,
                                            std::u16string_view title,
                                            ColorAlpha alpha = ColorAlpha::kOpaque);

}  // namespace qelui::dialogs
