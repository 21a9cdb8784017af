#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_Checkbox.h>
#include <qelui/controls/UI_RadioButton.h>

namespace qelui::controls {

// A check box or a radio button that shows only a picture: while it is on, that of the down state.
// Its text names it to screen readers.
template <typename Button>
class UI_ImageIndicator : public Button, public DefaultImageHandler {
 public:
  UI_ImageIndicator() : DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {}

  // Whether the picture lies on a button's panel.
  void SetDrawsLikeAButton(bool likeAButton) { this->Restyle(mDrawsLikeAButton, likeAButton); }
  // Whether a picture that is larger than the frame is shrunk, as it is at first, or cropped.
  void SetFitImageSize(bool fit) { this->Restyle(mFitImageSize, fit); }

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(paint::Painter* painter) const override;

 private:
  bool mDrawsLikeAButton = false;
  bool mFitImageSize = true;
};

extern template class UI_ImageIndicator<UI_Checkbox>;
extern template class UI_ImageIndicator<UI_RadioButton>;

using UI_ImageCheckbox = UI_ImageIndicator<UI_Checkbox>;
using UI_ImageRadioButton = UI_ImageIndicator<UI_RadioButton>;

}  // namespace qelui::controls
