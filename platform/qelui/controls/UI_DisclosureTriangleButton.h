#pragma once

#include <qelui/controls/ButtonGlyph.h>
#include <qelui/controls/UI_PictureTextButton.h>

namespace qelui::controls {

// A triangle with a text beside it, which opens (on, pointing down) and closes (off, pointing
// right) what stands below it. It has no panel; the focus ring shows where the keyboard is.
class UI_DisclosureTriangleButton final : public UI_PictureTextButton {
 public:
  UI_DisclosureTriangleButton();

  // The triangle for the present state, in the colour of the text.
  const paint::ImageInterface* GetImageInButton() const;
  const paint::ImageInterface* GetImage() const override { return GetImageInButton(); }

  // Puts the text left of the triangle. It starts on the right.
  void SetTextBeforeTriangle(bool before) { Restyle(mTextFirst, before); }
  bool IsTextBeforeTriangle() const { return mTextFirst; }

 protected:
  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;

 private:
  mutable GlyphImage mTriangle;
  bool mTextFirst = false;
};

}  // namespace qelui::controls
