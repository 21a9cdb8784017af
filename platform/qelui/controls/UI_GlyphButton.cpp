#include <qelui/controls/UI_GlyphButton.h>

#include <qelui/controls/ControlDrawing.h>

namespace qelui::controls {

UI_GlyphButton::UI_GlyphButton(ButtonGlyph on, ButtonGlyph off) : mOn(on), mOff(off) {
  SetSpringLoaded(false);
  UI_SetLocalRectF(ToFloat(GetImageRect()));
}

const paint::ImageInterface* UI_GlyphButton::GetImage() const {
  if (const auto* supplied = UI_PictureButton::GetImage()) return supplied;
  mGlyph.Set(IsOn() ? mOn : mOff, GetLabelColor(*this));
  return &mGlyph;
}

}  // namespace qelui::controls
