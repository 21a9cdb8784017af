#pragma once

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Color.h>

#include <set>

namespace qelui::ksv {

// The colours of the keyboard's keys, which the editor's legend repeats.
inline constexpr paint::ColorRGBA kModifierKeyColor{0.56F, 0.36F, 0.80F, 1};
inline constexpr paint::ColorRGBA kChosenKeyColor{0.30F, 0.68F, 0.36F, 1};
inline constexpr paint::ColorRGBA kKeyInUseColor{0.24F, 0.50F, 0.90F, 1};

// A drawing of the letter and digit keys and the modifiers, which marks the keys that commands
// use and the key of the chosen command. It takes no input; a screen reader reads the chosen key.
class KeyboardView final : public controls::UI_ControlView {
 public:
  KeyboardView();

  // `inUse` holds the last parts of keys, such as "S" of "Ctrl+S"; `chosen` is a whole key, or
  // empty.
  void SetKeys(std::set<qelcore::UTF16String> inUse, qelcore::UTF16String chosen);

  void UI_Draw(paint::Painter* painter) const override;

 private:
  std::set<qelcore::UTF16String> mInUse;
  std::set<qelcore::UTF16String> mChosenParts;
};

}  // namespace qelui::ksv
