/*
 * Draws a check box as a picture, on a button's panel if asked. Size and drawing use the same
 * padding, so at the preferred size the picture fits inside the panel exactly.
 */
#include <qelui/controls/UI_ImageCheckbox.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

namespace qelui::controls {
namespace {

constexpr float kPanelPadding = 2;

}  // namespace

UI_ImageCheckbox::UI_ImageCheckbox() : DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {}

PointF32 UI_ImageCheckbox::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  // A negative inset enlarges: a picture of 16 by 16 asks for 20 by 20 with the panel.
  return ToFloat(GetImageRect()).Inset(mDrawsLikeAButton ? -kPanelPadding : 0).Size();
}

void UI_ImageCheckbox::UI_Draw(paint::Painter* painter) const {
  DrawButtonParameters panel = GetDrawParameters();
  panel.drawContainer = mDrawsLikeAButton;
  DrawButtonPanel(panel, *painter);

  const auto* image = GetImage();
  if (!image) return;
  RectF32 rect = panel.rect.Inset(mDrawsLikeAButton ? kPanelPadding : 0);
  if (!mFitImageSize) {
    // Centres the picture at its own size; for a larger one the inset is negative and the
    // rectangle grows past the frame.
    const auto [width, height] = ToFloat(image->GetSize());
    rect = rect.Inset((rect.width - width) / 2, (rect.height - height) / 2);
  }
  DrawImageInside(painter->GetSurface(), image, rect, GetImageOpacity(panel.state));
}

}  // namespace qelui::controls
