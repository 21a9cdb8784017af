/*
 * Draws a slider as a strip filled with a gradient image and a triangular thumb that points at it.
 * The base slider supplies the range, the value and their positions along the axis. GetStripRect
 * turns these into the strip's rectangle, which UI_Draw and DrawThumb both use, so the thumb's tip
 * meets the strip's edge. The direction decides on which side of the strip the thumb's band lies.
 */
#include <qelui/controls/UI_ColorRamp.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/ColorManagedPainting.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// The thumb's band beside the strip, and its width along the axis.
constexpr float kThumbBand = 8;
constexpr float kThumbLength = 9;

// Whether the strip lies on the far side of the axis: at the bottom or at the right.
bool StripAtFarSide(SliderDirection direction) {
  return direction == SliderDirection::kPointsDown || direction == SliderDirection::kPointsRight ||
         direction == SliderDirection::kVertical;
}

}  // namespace

UI_ColorRamp::UI_ColorRamp(SliderDirection direction) : UI_Slider(direction) {}

void UI_ColorRamp::UpdateGradient(paint::AbstractImagePtr gradient) {
  mGradient = std::move(gradient);
  UI_Invalidate();
}

void UI_ColorRamp::SetThickness(float thickness) { Restyle(mThickness, std::max(thickness, 1.0F)); }

void UI_ColorRamp::SetThumbColor(std::uint32_t rgb) {
  // Keeps the low 24 bits, so 0xFF112233 is stored as 0x112233. Once set, the colour replaces the
  // palette's button colour.
  mThumbColor = rgb & 0xFFFFFFU;
  UI_Invalidate();
}

void UI_ColorRamp::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  UI_Slider::UI_SetToolTip(text, width);
  // An empty tooltip leaves the accessible name as it was.
  if (!text.empty()) UI_SetAccessibleName(text);
}

float UI_ColorRamp::GetThumbLength() const { return kThumbLength; }

PointF32 UI_ColorRamp::UI_GetPreferredSize(const paint::SupplierInterface* supplier) const {
  const PointF32 slider = UI_Slider::UI_GetPreferredSize(supplier);
  // The base decides the length along the axis, while the size across it is just the strip and the
  // thumb's band.
  const float across = mThickness + kThumbBand;
  return IsHorizontal() ? PointF32{slider.x, across} : PointF32{across, slider.y};
}

RectF32 UI_ColorRamp::GetStripRect() const {
  const RectF32 area = GetSliderArea();
  const float start = std::floor(GetPositionOf(GetRange().first));
  const float end = std::floor(GetPositionOf(GetRange().second));
  // The ends may come in either order. Positions 10 and 110 give a strip from 9 to 112: the pixels
  // 10 to 110, both included, with one more on each side for the outline. The thumb's tip can thus
  // reach the first and the last pixel of the gradient.
  const float first = std::min(start, end) - 1;
  const float length = std::abs(end - start) + 3;
  const float thickness = std::min(mThickness, IsHorizontal() ? area.height : area.width);
  if (IsHorizontal()) {
    const float top = StripAtFarSide(GetDirection()) ? area.Bottom() - thickness : area.y;
    return {first, top, length, thickness};
  }
  const float left = StripAtFarSide(GetDirection()) ? area.Right() - thickness : area.x;
  return {left, first, thickness, length};
}

void UI_ColorRamp::UI_Draw(paint::Painter* painter) const {
  paint::SurfaceInterface& surface = painter->GetSurface();
  const QPalette& palette = qt::PeerOf(*this).palette();
  const RectF32 strip = GetStripRect();

  // This base colour shows where there is no gradient or where the gradient is transparent.
  surface.FillRect(strip, qt::FromQt(palette.color(QPalette::Base)));
  if (mGradient) {
    const paint::SurfaceStateScope state(surface);
    const RectF32 inside = strip.Inset(1);
    paint::PaintColorManagedImage(painter, inside, UI_LocalToGlobalF(PointF32{inside.x, inside.y}),
                                  *mGradient);
  }
  // The veil goes over the gradient but under the outline, so a disabled strip looks faded while
  // its edge stays sharp.
  if (IsDisabled()) {
    paint::ColorRGBA veil = qt::FromQt(palette.color(QPalette::Window));
    veil.alpha = 0.6F;
    surface.FillRect(strip, veil);
  }
  surface.StrokeRect(strip, GetFieldOutlineColor(*this));
  if (!IsValueUnknown()) DrawThumb(*painter);
}

void UI_ColorRamp::DrawThumb(paint::Painter& painter) const {
  const QPalette& palette = qt::PeerOf(*this).palette();
  const ControlState state = GetControlState();
  const RectF32 area = GetSliderArea();
  const RectF32 strip = GetStripRect();
  const bool far = StripAtFarSide(GetDirection());

  // In axis coordinates: `along` on the axis, the tip at the strip and the base in the band.
  const qreal along = std::floor(GetPositionOf(GetValue())) + 0.5;
  // Half of 9 rounds down to 4. With `along` at a pixel's centre, the base reaches 4 to each side
  // and its corners fall on pixel centres too.
  const qreal half = std::floor(kThumbLength / 2);
  const qreal tip =
      IsHorizontal() ? (far ? strip.y : strip.Bottom()) : (far ? strip.x : strip.Right());
  // The base is held within the slider area and moved half a pixel inwards. With the strip at the
  // bottom, its top at 20 and the area's top at 0, the base lies at 12.5; with the strip's top at
  // 5 it stops at 0.5.
  const qreal base = IsHorizontal() ? (far ? std::max<qreal>(area.y, strip.y - kThumbBand) + 0.5
                                           : std::min<qreal>(area.Bottom(), tip + kThumbBand) - 0.5)
                                    : (far ? std::max<qreal>(area.x, strip.x - kThumbBand) + 0.5
                                           : std::min<qreal>(area.Right(), tip + kThumbBand) - 0.5);
  const auto point = [this](qreal axis, qreal across) {
    return IsHorizontal() ? QPointF(axis, across) : QPointF(across, axis);
  };
  const QPolygonF thumb{point(along, tip), point(along + half, base), point(along - half, base)};

  QColor fill = palette.color(QPalette::Button);
  if (mThumbColor) fill = QColor::fromRgb(*mThumbColor);
  // Both changes can apply at once, so a thumb that is pressed under the pointer is first darkened
  // and then lightened.
  if (state.Test(kStateDown)) fill = fill.darker(115);
  if (state.Test(kStateRollover)) fill = fill.lighter(110);
  const QColor outline = ShouldDrawFocus() ? palette.color(QPalette::Active, QPalette::Highlight)
                                           : qt::ToQt(GetFieldOutlineColor(*this));

  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  // The painter is shared with whatever is drawn next, so its pen, brush and antialiasing are put
  // back afterwards.
  qtPainter.save();
  qtPainter.setRenderHint(QPainter::Antialiasing);
  qtPainter.setPen(
      QPen(outline, ShouldDrawFocus() ? 2 : 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // While disabled, the window colour wins even over a thumb colour that was set.
  qtPainter.setBrush(IsDisabled() ? palette.color(QPalette::Window) : fill);
  qtPainter.drawPolygon(thumb);
  qtPainter.restore();
}

}  // namespace qelui::controls
