#pragma once

#include <string_view>

namespace qelui::ui {

// Puts `text` on the desktop's clipboard as plain text, in place of what was there. UI thread only.
void SetClipboardText(std::u16string_view text);

}  // namespace qelui::ui
