/*
 * Gives a check box and a radio button the same drawing as a picture, with or without a panel. The
 * method bodies stand here and not in the header, so they exist just for the button types
 * instantiated at the end.
 */
#include <qelui/controls/UI_ImageIndicator.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

namespace qelui::controls {
namespace {

constexpr float kPanelPadding = 2;

}  // namespace

template <typename Button>
PointF32 UI_ImageIndicator<Button>::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return ToFloat(GetImageRect()).Inset(mDrawsLikeAButton ? -kPanelPadding : 0).Size();
}

template <typename Button>
void UI_ImageIndicator<Button>::UI_Draw(paint::Painter* painter) const {
  DrawButtonParameters panel = this->GetDrawParameters();
  panel.drawContainer = mDrawsLikeAButton;
  DrawButtonPanel(panel, *painter);

  const auto* image = GetImage();
  if (!image) return;
  RectF32 rect = panel.rect.Inset(mDrawsLikeAButton ? kPanelPadding : 0);
  if (!mFitImageSize) {
    const auto [width, height] = ToFloat(image->GetSize());
    // With 36 of room and a picture 24 wide, 6 is left free on each side.
    rect = rect.Inset((rect.width - width) / 2, (rect.height - height) / 2);
  }
  DrawImageInside(painter->GetSurface(), image, rect, GetImageOpacity(panel.state));
}

// Another button type needs its own line here and in the header, or it will not link.
template class UI_ImageIndicator<UI_Checkbox>;
template class UI_ImageIndicator<UI_RadioButton>;

}  // namespace qelui::controls
