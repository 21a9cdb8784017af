#include <qelui/controls/UI_DisclosureTriangleButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {

UI_DisclosureTriangleButton::UI_DisclosureTriangleButton() {
  SetSpringLoaded(false);
  SetDisplayBorderNever(true);
  SetImageAndTextAlignment(paint::TextAlignment::kLeft);
}

const paint::ImageInterface* UI_DisclosureTriangleButton::GetImageInButton() const {
  mTriangle.Set(IsOn() ? ButtonGlyph::kTriangleOpen : ButtonGlyph::kTriangleClosed,
                GetLabelColor(*this));
  return &mTriangle;
}

void UI_DisclosureTriangleButton::DrawButtonFace(const DrawButtonParameters& parameters,
                                                 paint::Painter& painter) const {
  // Without a panel, the triangle or the text starts at the left edge, in line with what stands
  // above and below.
  const RectF32& rect = parameters.rect;
  const auto side = static_cast<float>(GlyphImage::kSide);
  const std::u16string_view text = GetShownText();
  const float gap = text.empty() ? 0 : GetDefaultSpacing();
  const float textWidth = std::max(0.0F, rect.width - side - gap);

  RectF32 triangle{rect.x, rect.y + std::floor((rect.height - side) / 2), side, side};
  RectF32 title{rect.x + side + gap, rect.y, textWidth, rect.height};
  if (mTextFirst) {
    title.x = rect.x;
    triangle.x = rect.x + std::ceil(std::min(textWidth, GetFont().GetWidth(text))) + gap;
  }
  painter.GetSurface().DrawImage(*GetImageInButton(), triangle, GetImageOpacity(parameters.state));
  DrawTitle(painter, text, title, GetButtonTextColor(parameters), ControlAlignment::kLeft);
}

}  // namespace qelui::controls
