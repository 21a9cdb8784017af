// A slider's size and looks.

#include <qelui/controls/UI_Slider.h>

#include <qelui/paint/Font.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qelui::controls {
namespace {

// The ticks lie beside the thumb's path.
constexpr float kTickLength = 3;

// The style is given the thumb's place in this many parts of its travel.
constexpr int kStyleSteps = 1 << 16;

// Asks the application's style, because GetDefaultSize is static and has no widget whose style it
// could ask.
float GetStyleMetric(QStyle::PixelMetric metric) {
  return static_cast<float>(QApplication::style()->pixelMetric(metric));
}

// The strip in the middle of `area` that the thumb runs in.
QRect GetThumbPath(const RectF32& area, bool horizontal) {
  // The offset is rounded down to a whole pixel: a thickness of 20 in a height of 25 starts 2
  // pixels below the top, not 2.5. In an area thinner than the style's thickness the offset is
  // negative, and the strip sticks out on both sides.
  const float thickness = GetStyleMetric(QStyle::PM_SliderThickness);
  RectF32 path = area;
  if (horizontal) {
    path.y += std::floor((area.height - thickness) / 2);
    path.height = thickness;
  } else {
    path.x += std::floor((area.width - thickness) / 2);
    path.width = thickness;
  }
  return qt::ToQt(RoundOutward(path));
}

// False also for the two directions without a point, so their ticks lie below or to the right of
// the track.
bool PointsBack(SliderDirection direction) {
  return direction == SliderDirection::kPointsUp || direction == SliderDirection::kPointsLeft;
}

// Has x run along the slider's axis, and y from the middle of the track toward its ticks.
void TurnToAxis(QPainter& painter, const QRectF& path, const UI_Slider& slider) {
  // The coordinate along the axis is not shifted, so callers can pass what GetPositionOf returns
  // as x. With the middle at y = 12 and a side of -1, a point 5 toward the ticks lands at 7, above
  // the middle. Combining keeps the transform that the painter already has.
  const qreal side = PointsBack(slider.GetDirection()) ? -1 : 1;
  painter.setTransform(slider.IsHorizontal() ? QTransform(1, 0, 0, side, 0, path.center().y())
                                             : QTransform(0, 1, side, 0, path.center().x(), 0),
                       /*combine=*/true);
}

QColor Blend(const QColor& from, const QColor& to, float share) {
  return qt::ToQt(Mix(qt::FromQt(from), qt::FromQt(to), share));
}

}  // namespace

// Room for ticks is added on both sides, though they are drawn on one, so that the track stays in
// the middle: a thickness of 20 gives 26.
float UI_Slider::GetDefaultSize() {
  return GetStyleMetric(QStyle::PM_SliderThickness) + 2 * kTickLength;
}

float UI_Slider::GetThumbLength() const { return GetStyleMetric(QStyle::PM_SliderLength); }

PointF32 UI_Slider::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  // A negative length counts as 0.
  const float length = mPreferredLength > 0 ? mPreferredLength : 0;
  return IsHorizontal() ? PointF32{length, GetDefaultSize()} : PointF32{GetDefaultSize(), length};
}

std::optional<float> UI_Slider::UI_GetBaseline(float height) const {
  const auto font =
      paint::FontP::New(UI_GetDrawSupplier(), ui::GetFontName(), {}, DefaultTextSize());
  // A horizontal track runs through the middle of the whole height. For a vertical slider the
  // label is level with the thumb at its upper end, hence the thumb's length as the height.
  return GetFontBaseline(font, {0, 0, 0, IsHorizontal() ? height : GetThumbLength()});
}

void UI_Slider::UI_Draw(paint::Painter* painter) const {
  const QWidget& widget = qt::PeerOf(*this);
  const bool hasPointer =
      mDirection != SliderDirection::kHorizontal && mDirection != SliderDirection::kVertical;

  QStyleOptionSlider option;
  option.initFrom(&widget);
  // Kept in the node's coordinates until the surface has been moved to its corner below.
  option.rect = GetThumbPath(GetSliderArea(), IsHorizontal());
  option.orientation = IsHorizontal() ? Qt::Horizontal : Qt::Vertical;
  // The fraction runs from the left whatever the reading direction of the widget, so the direction
  // that initFrom took over is replaced. A vertical slider needs upsideDown to have its start at
  // the bottom.
  option.direction = Qt::LeftToRight;
  option.upsideDown = !IsHorizontal();
  option.maximum = kStyleSteps;
  // The minimum stays 0, so a fraction of 0.25 becomes 16,384 of 65,536, which is finer than a
  // pixel on any usual track.
  option.sliderPosition = IsValueUnknown() ? 0 : qRound(mScale.ToFraction(mValue) * kStyleSteps);
  option.sliderValue = option.sliderPosition;
  option.subControls = QStyle::SC_SliderGroove;
  // The style leaves the thumb out if DrawPointer will draw a pointed one, or if the value is
  // unknown and no place would be true.
  option.subControls.setFlag(QStyle::SC_SliderHandle, !hasPointer && !IsValueUnknown());
  option.state.setFlag(QStyle::State_Horizontal, IsHorizontal());
  option.state.setFlag(QStyle::State_HasFocus, ShouldDrawFocus());
  option.state.setFlag(QStyle::State_Sunken, GetControlState().Test(kStateDown));
  // Must follow initFrom, which sets the hover state. The active part tells the style that the
  // thumb, not the groove, is pressed or hovered over.
  if (option.state & (QStyle::State_Sunken | QStyle::State_MouseOver)) {
    option.activeSubControls = QStyle::SC_SliderHandle;
  }

  // Styles draw a slider only at the origin. The surface moves it there, which costs less than a
  // copy of the whole state of the painter; the style leaves the rest of that state as it found it.
  {
    paint::SurfaceInterface& surface = painter->GetSurface();
    const paint::SurfaceStateScope moved(surface);
    surface.Transform({.offset = {static_cast<float>(option.rect.left()),
                                  static_cast<float>(option.rect.top())}});
    // The surface now supplies this offset; leaving it in the rectangle too would count it twice.
    option.rect.moveTo(0, 0);
    QPainter& qtPainter = surface.GetQPainter();
    const bool antialiased = qtPainter.testRenderHint(QPainter::Antialiasing);
    qtPainter.setRenderHint(QPainter::Antialiasing, false);
    widget.style()->drawComplexControl(QStyle::CC_Slider, &option, &qtPainter, &widget);
    qtPainter.setRenderHint(QPainter::Antialiasing, antialiased);
  }

  // Drawn after the scope has ended, since the ticks and the pointer use the node's own
  // coordinates, not the moved ones.
  if (mShowsTicks) DrawTicks(*painter);
  if (hasPointer && !IsValueUnknown()) DrawPointer(*painter);
}

void UI_Slider::DrawTicks(paint::Painter& painter) const {
  const QPalette& palette = qt::PeerOf(*this).palette();
  const QColor color = Blend(palette.window().color(), palette.windowText().color(), 0.55F);
  // The ticks begin at the edge of the thumb's path: with a thickness of 20 they reach from 10 to
  // 13 away from the middle.
  const float start = GetStyleMetric(QStyle::PM_SliderThickness) / 2;

  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  qtPainter.save();
  TurnToAxis(qtPainter, GetThumbPath(GetSliderArea(), IsHorizontal()), *this);
  for (const double value : GetTickValues()) {
    qtPainter.fillRect(QRectF(std::floor(GetPositionOf(value)), start, 1, kTickLength), color);
  }
  qtPainter.restore();
}

// No style of Qt's has a pointed thumb on every system.
void UI_Slider::DrawPointer(paint::Painter& painter) const {
  const QPalette& palette = qt::PeerOf(*this).palette();
  const ControlState state = GetControlState();
  const QColor outline = ShouldDrawFocus()
                             ? palette.color(QPalette::Active, QPalette::Highlight)
                             : Blend(palette.window().color(), palette.windowText().color(), 0.4F);
  // A factor below 100 makes the button colour darker, so a pressed thumb darkens and one under
  // the pointer brightens. Pressed wins when both hold.
  const int brightness = state.Test(kStateDown) ? 95 : state.Test(kStateRollover) ? 125 : 112;

  // The half puts the one-pixel outline on whole pixels, and the tip in the same pixel column as a
  // tick at this value, which DrawTicks also places with floor.
  const qreal x = std::floor(GetPositionOf(mValue)) + 0.5;
  // For a thickness of 20 and a length of 11, reach is 9.5, half is 4 and shoulder is 6.5: the
  // body goes from -9.5 to 6.5, and the point takes the last 3 pixels toward the ticks.
  const qreal reach = GetStyleMetric(QStyle::PM_SliderThickness) / 2 - 0.5;
  const qreal half = std::floor(GetThumbLength() / 2) - 1;
  const qreal shoulder = reach - half + 1;
  const QPointF corners[] = {{x - half, -reach},
                             {x + half, -reach},
                             {x + half, shoulder},
                             {x, reach},
                             {x - half, shoulder}};

  QPainter& qtPainter = painter.GetSurface().GetQPainter();
  qtPainter.save();
  TurnToAxis(qtPainter, GetThumbPath(GetSliderArea(), IsHorizontal()), *this);
  qtPainter.setRenderHint(QPainter::Antialiasing);
  qtPainter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  qtPainter.setBrush(palette.button().color().lighter(brightness));
  qtPainter.drawPolygon(corners, std::size(corners));
  qtPainter.restore();
}

}  // namespace qelui::controls
