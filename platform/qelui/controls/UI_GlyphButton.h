#pragma once

#include <qelui/controls/ButtonGlyph.h>
#include <qelui/controls/UI_PictureButton.h>

namespace qelui::controls {

// A picture button that a click turns on and off, and that draws a glyph of its own for each state
// unless its supply function gives a picture.
class UI_GlyphButton : public UI_PictureButton {
 public:
  const paint::ImageInterface* GetImage() const override;

 protected:
  UI_GlyphButton(ButtonGlyph on, ButtonGlyph off);

 private:
  ButtonGlyph mOn;
  ButtonGlyph mOff;
  mutable GlyphImage mGlyph;
};

// The chain between two values that keep their ratio: on while they are linked.
class UI_LinkButton final : public UI_GlyphButton {
 public:
  UI_LinkButton() : UI_GlyphButton(ButtonGlyph::kChainLinked, ButtonGlyph::kChainBroken) {}
};

// A padlock: on while what it guards is locked.
class UI_LockButton final : public UI_GlyphButton {
 public:
  UI_LockButton() : UI_GlyphButton(ButtonGlyph::kLockClosed, ButtonGlyph::kLockOpen) {}
};

}  // namespace qelui::controls
