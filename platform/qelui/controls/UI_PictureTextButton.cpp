/*
 * Treats a picture and a text as one block, and aligns that block within a button. Face measures
 * the block for the preferred size and for drawing alike, so both follow the same rules. When
 * drawing, GetIndent places the block, and a text that lacks room gives way while the picture
 * keeps its width.
 */
#include <qelui/controls/UI_PictureTextButton.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// A picture and a text, side by side.
struct Face {
  // A null picture counts as 0 by 0, and the gap exists only between a picture and a text that are
  // both there. A picture 16 wide, a text of 40.2 and a spacing of 5 make 16 + 5 + 41 = 62.
  Face(const paint::ImageInterface* picture, const paint::FontP& font, std::u16string_view title,
       float spacing)
      : image(picture ? ToFloat(picture->GetSize()) : PointF32{}),
        text{std::ceil(font.GetWidth(title)), font.GetLineHeight()},
        gap(picture && !title.empty() ? spacing : 0) {}

  PointF32 Size() const { return {image.x + gap + text.x, std::max(image.y, text.y)}; }

  PointF32 image;
  PointF32 text;
  float gap;
};

// How much of the `spare` width lies left of the face.
float GetIndent(paint::TextAlignment alignment, float spare, float padding) {
  // The centre bounds both sides, so the padding shrinks when room is short. With padding 6, a
  // spare width of 20 gives 6, 10 and 14 for left, centre and right; a spare width of 8 gives 4
  // for all three.
  const float centered = std::floor(spare / 2);
  switch (alignment) {
    case paint::TextAlignment::kLeft: return std::min(padding, centered);
    case paint::TextAlignment::kRight: return std::max(spare - padding, centered);
    default: return centered;
  }
}

}  // namespace

UI_PictureTextButton::UI_PictureTextButton()
    : DefaultImageHandler(static_cast<UI_ControlView&>(*this)) {}

PointF32 UI_PictureTextButton::UI_GetRecommendedSize(const paint::SupplierInterface* supplier,
                                                     const paint::ImageInterface* image,
                                                     std::u16string_view text, float fontSize,
                                                     float spacing, std::u16string_view fontStyle,
                                                     const ButtonComponents& components) {
  // The font comes from the arguments, so that a size can be worked out before there is a button.
  const auto font = paint::FontP::New(supplier, ui::GetFontName(), fontStyle, fontSize);
  return GetSizeAround(Face(image, font, text, spacing).Size(), components);
}

PointF32 UI_PictureTextButton::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const Face face(GetImage(), GetFont(), GetText(), GetDefaultSpacing());
  return GetSizeAround(face.Size(), GetButtonComponents());
}

void UI_PictureTextButton::DrawButtonFace(const DrawButtonParameters& parameters,
                                          paint::Painter& painter) const {
  const auto* image = GetImage();
  const RectF32& rect = parameters.rect;
  Face face(image, GetFont(), GetShownText(), GetDefaultSpacing());
  const float spare = rect.width - face.Size().x;
  // The missing width comes off the text: with 12 too few, a text of 41 gets 29 and the block
  // fills the rectangle exactly. The indent below is then 0.
  if (spare < 0) face.text.x += spare;

  const float left =
      rect.x + GetIndent(mAlignment, std::max(spare, 0.0F), GetPadding(parameters.components));
  const float textLeft = left + face.image.x + face.gap;

  const RectF32 imageRect{left, rect.y, face.image.x, rect.height};
  DrawImageInside(painter.GetSurface(), image, imageRect.Translated(mImageOffset),
                  GetImageOpacity(parameters.state));
  // Left-aligned, because the indent has already aligned the block as a whole.
  DrawTitle(painter, GetShownText(), {textLeft, rect.y, face.text.x, rect.height},
            GetButtonTextColor(parameters), ControlAlignment::kLeft);
}

}  // namespace qelui::controls
