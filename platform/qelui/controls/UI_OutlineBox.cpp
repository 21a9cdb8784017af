/*
 * Draws a group's outline and its label, and keeps the lines clear of the label and of a child
 * placed in the heading. UI_Draw has GetLabelRect lay out the label once and hands the result to
 * DrawOutline, so that the text and the gap around it agree; an empty rectangle stands for no
 * label. SetHeading merely stores the child's size and its placing callback: they take effect at
 * the next UI_SetLocalRectF, and with older skins not there either.
 */
#include <qelui/controls/UI_OutlineBox.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/skins/SkinGeneration.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qelui::controls {
namespace {

constexpr float kLabelIndent = 10;
// Between the label and the line on either side, and between the heading and a frame below it.
constexpr float kLabelGap = 8;
constexpr float kHeadingGap = 3;
constexpr qreal kCornerRadius = 5;

paint::FontP GetLabelFont() {
  return {ui::GetFontName(), skins::IsRunningV7OrBeyond() ? u"Bold" : u"", ui::GetFontSize()};
}

QRect ToQtPixels(const RectF32& rect) {
  // An empty rectangle becomes a null QRect, so that taking it out of a region removes nothing.
  return rect.IsEmpty() ? QRect() : qt::ToQt(RoundOutward(rect));
}

}  // namespace

UI_OutlineBox::UI_OutlineBox() { UI_SetAccessibleRole(ui::AccessibleRole::kGrouping); }

void UI_OutlineBox::SetEnclosureFormat(OutlineBoxEnclosureFormat format) {
  Restyle(mFormat, format);
}

void UI_OutlineBox::SetInsets(const OutlineBoxInsets& insets) { Restyle(mInsets, insets); }

void UI_OutlineBox::SetSectionLabel(const qelcore::UTF16String& label) {
  mLabel = label;
  UI_SetAccessibleName(label);
  UI_Invalidate();
}

void UI_OutlineBox::SetDrawsSectionLabel(bool draws) { Restyle(mDrawsLabel, draws); }

void UI_OutlineBox::SetLabelOffset(PointF32 offset) { Restyle(mLabelOffset, offset); }

void UI_OutlineBox::SetLocalClipRect(const RectF32& rect) { Restyle(mClipRect, rect); }

void UI_OutlineBox::SetHeading(PointF32 size, HeadingPlacer place) {
  mHeadingSize = size;
  mPlaceHeading = std::move(place);
}

void UI_OutlineBox::UI_SetLocalRectF(const RectF32& frame) {
  UI_ControlView::UI_SetLocalRectF(frame);
  if (!mPlaceHeading || !skins::IsRunningV7OrBeyond()) return;
  const RectF32 heading{0, 0, mHeadingSize.x, mHeadingSize.y};
  // The clip includes the gap, so that a label moved to its right edge stands clear of the child.
  // A child of 60 by 20 gives a clip of 63 by 20, and a label that would begin at 10 begins at 63.
  SetLocalClipRect({0, 0, heading.width + kHeadingGap, heading.height});
  mPlaceHeading(heading);
}

float UI_OutlineBox::GetHeadingWidth() const {
  // Rounded up just as in GetLabelRect, so that the label isn't cut by a fraction of a pixel. A
  // child 60 wide and a label of 40.2 need 60 + 3 + 41 = 104.
  const float label = DrawsSectionLabel() ? std::ceil(GetLabelFont().GetWidth(mLabel)) : 0;
  return mHeadingSize.x + kHeadingGap + label;
}

// In whole pixels, which also keeps any insets within what can be drawn.
RectF32 UI_OutlineBox::GetOutlineRect() const {
  const auto [width, height] = UI_GetLocalRectF(/*inParent=*/false).Size();
  const auto [left, top, right, bottom] = mInsets;
  return ToFloat(RoundOutward(RectF32{left, top, width - left - right, height - top - bottom}));
}

RectF32 UI_OutlineBox::GetLabelRect(const paint::FontP& font) const {
  if (!DrawsSectionLabel()) return {};

  const RectF32 outline = GetOutlineRect();
  PointF32 start = mLabelOffset.value_or(PointF32{outline.x + kLabelIndent, outline.y});
  const float width = std::ceil(font.GetWidth(mLabel));
  if (!mClipRect.IsEmpty()) {
    // The label moves sideways only if it would overlap the clip, but its middle is set to the
    // clip's in either case.
    if (start.x < mClipRect.Right() && mClipRect.x < start.x + width) start.x = mClipRect.Right();
    start.y = mClipRect.Center().y;
  }
  const float height = font.GetLineHeight();
  // A label centred on a line at the box's top edge would stick out above it: with a line height
  // of 16 it would start at -8, so it is held at 0. Its width ends at the outline's right edge.
  return {start.x, std::max(std::floor(start.y - height / 2), 0.0F),
          std::min(width, outline.Right() - start.x), height};
}

void UI_OutlineBox::DrawOutline(QPainter& painter, const RectF32& label) const {
  // The outline is drawn in one go and the clip region breaks it, so the gaps need no line
  // segments of their own. The negative inset widens the label's hole by the gap on both sides.
  QRegion free = QRegion(ToQtPixels(UI_GetLocalRectF(/*inParent=*/false))) - ToQtPixels(mClipRect);
  if (!label.IsEmpty()) free -= ToQtPixels(label.Inset(-kLabelGap, 0));

  // The outline is in whole pixels; half a pixel inwards, the one-pixel pen runs along pixel
  // centres and covers whole pixels.
  QRectF outline = qt::ToQt(GetOutlineRect().Inset(0.5F));
  const float heading = std::max(label.Bottom(), mClipRect.Bottom());

  painter.save();
  // Intersecting keeps whatever clip the painter already has.
  painter.setClipRegion(free, Qt::IntersectClip);
  painter.setPen(qt::ToQt(GetOutlineColor(*this)));
  painter.setBrush(Qt::NoBrush);
  if (mFormat == OutlineBoxEnclosureFormat::kDivider) {
    painter.drawLine(outline.topLeft(), outline.topRight());
  } else {
    // Without a label or clip the heading's bottom is 0 and the frame stays where it is. A heading
    // that ends at 20 puts the frame's top line at 23.5.
    if (skins::IsRunningV7OrBeyond() && heading > outline.top()) {
      outline.setTop(heading + kHeadingGap + 0.5);
    }
    // Moving the top leaves the bottom in place, so a heading taller than the box gives a
    // rectangle of negative height, which is not drawn.
    if (outline.isValid()) painter.drawRoundedRect(outline, kCornerRadius, kCornerRadius);
  }
  painter.restore();
}

void UI_OutlineBox::UI_Draw(paint::Painter* painter) const {
  const paint::FontP font = GetLabelFont();
  const RectF32 label = GetLabelRect(font);
  DrawOutline(painter->GetSurface().GetQPainter(), label);
  if (label.IsEmpty()) return;
  DrawTextLine(painter->GetSurface(), font, {.text = mLabel, .color = GetLabelColor(*this)}, label,
               label.y + font.GetLineBaseline());
}

}  // namespace qelui::controls
