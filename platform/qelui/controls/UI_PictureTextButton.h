#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_TextButton.h>
#include <qelui/paint/Surface.h>

namespace qelui::controls {

// A push button with a picture beside its text.
class UI_PictureTextButton : public UI_TextButton, public DefaultImageHandler {
 public:
  UI_PictureTextButton();

  // Where picture and text stand together. They start centred.
  void SetImageAndTextAlignment(paint::TextAlignment alignment) { Restyle(mAlignment, alignment); }
  // Moves the picture, and leaves the text where it is.
  void SetImageOffsetAdjustment(PointF32 offset) { Restyle(mImageOffset, offset); }

  // The gap between picture and text.
  static constexpr float GetDefaultSpacing() { return 5; }

  // `image` may be null.
  static PointF32 UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                        const paint::ImageInterface* image,
                                        std::u16string_view text, float fontSize, float spacing,
                                        std::u16string_view fontStyle,
                                        const ButtonComponents& components = {});

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  void DrawButtonFace(const DrawButtonParameters& parameters,
                      paint::Painter& painter) const override;

 private:
  paint::TextAlignment mAlignment = paint::TextAlignment::kCenter;
  PointF32 mImageOffset;
};

}  // namespace qelui::controls
