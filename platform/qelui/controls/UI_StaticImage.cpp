/*
 * Draws a picture in the control's local rectangle, its own opacity multiplied by the one for the
 * control's state, and gives the image's size as the preferred one.
 */
#include <qelui/controls/UI_StaticImage.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

namespace qelui::controls {

UI_StaticImage::UI_StaticImage() : DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGraphic);
}

void UI_StaticImage::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  UI_ControlView::UI_SetToolTip(text, width);
  // An empty tooltip leaves the accessible name alone, so removing the tooltip does not take the
  // name away.
  if (!text.empty()) UI_SetAccessibleName(text);
}

PointF32 UI_StaticImage::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return ToFloat(GetImageRect().Size());
}

void UI_StaticImage::UI_Draw(paint::Painter* painter) const {
  DrawImageInside(painter->GetSurface(), GetImage(), UI_GetLocalRectF(/*inParent=*/false),
                  mAlpha * GetImageOpacity(GetControlState()));
}

void UI_StaticImage::SetAlpha(float alpha) { Restyle(mAlpha, alpha); }

}  // namespace qelui::controls
