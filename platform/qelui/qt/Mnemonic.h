#pragma once

#include <qelui/controls/UI_ControlView.h>

#include <string_view>

namespace qelui::qt {

struct MarkedText {
  qelcore::UTF16String text;
  int mnemonic = controls::kNoMnemonic;
};

// Takes the marks out of `source`: "&" marks the next character as the mnemonic, and "&&" is an
// ampersand. So is one at the end, or before a space.
MarkedText ParseMnemonic(std::u16string_view source);
// The same, taking the marks out of `source`'s own characters.
MarkedText ParseMnemonic(qelcore::UTF16String&& source);

}  // namespace qelui::qt
