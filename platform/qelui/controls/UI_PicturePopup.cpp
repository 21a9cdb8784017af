/*
 * Puts a picture where a popup would show its entry, with GetArrowWidth deciding how much width
 * the arrow adds to the preferred size.
 */
#include <qelui/controls/UI_PicturePopup.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

namespace qelui::controls {
namespace {

constexpr PointF32 kImageMargin{10, 6};
constexpr float kArrowWidth = 16;

}  // namespace

UI_PicturePopup::UI_PicturePopup(PopupType type)
    : UI_Popup(type), DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {}

void UI_PicturePopup::SetDrawPopupArrow(bool draw) { Restyle(mDrawArrow, draw); }

float UI_PicturePopup::GetArrowWidth() const { return mDrawArrow ? kArrowWidth : 0; }

PointF32 UI_PicturePopup::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  // A picture of 16 by 16 asks for 42 by 22 with the arrow, and for 26 by 22 without it.
  return ToFloat(GetImageRect().Size()) + kImageMargin + PointF32{GetArrowWidth(), 0};
}

void UI_PicturePopup::DrawContent(paint::Painter& painter, const paint::ColorRGBA&) const {
  // The colour passed in goes unused; the control's state shows in the picture's opacity instead.
  DrawImageInside(painter.GetSurface(), GetImage(), GetContentRect(),
                  GetImageOpacity(GetControlState()));
}

}  // namespace qelui::controls
