#pragma once

#include <qelui/controls/DefaultImageHandler.h>
#include <qelui/controls/UI_Popup.h>

namespace qelui::controls {

// A popup that shows a picture in place of its current entry. It is quiet, and starts with an
// arrow.
class UI_PicturePopup : public UI_Popup, public DefaultImageHandler {
 public:
  explicit UI_PicturePopup(PopupType type = PopupType::kMenu);

  void SetDrawPopupArrow(bool draw);
  bool ShouldDrawPopupArrow() const { return mDrawArrow; }

  // That of the picture, with a margin and the arrow.
  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;

 protected:
  float GetArrowWidth() const override;
  bool IsQuiet() const override { return true; }
  void DrawContent(paint::Painter& painter, const paint::ColorRGBA& color) const override;

 private:
  bool mDrawArrow = true;
};

}  // namespace qelui::controls
