#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_Checkbox.h>

namespace qelui::controls {

// A check box that shows only a picture: while it is on, that of the down state. Its text names it
// to screen readers.
class UI_ImageCheckbox : public UI_Checkbox, public DefaultImageHandler {
 public:
  UI_ImageCheckbox();

  // Whether the picture lies on a button's panel.
  void SetDrawsLikeAButton(bool likeAButton) { Restyle(mDrawsLikeAButton, likeAButton); }
  // Whether a picture that is larger than the frame is shrunk, as it is at first, or cropped.
  void SetFitImageSize(bool fit) { Restyle(mFitImageSize, fit); }

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 private:
  bool mDrawsLikeAButton = false;
  bool mFitImageSize = true;
};

}  // namespace qelui::controls
