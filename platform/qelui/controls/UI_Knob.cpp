/*
 * Places a value on an arc of 270 degrees and draws the dial from that. GetShareOf turns the value
 * into a share of the range, GetDirectionOf turns the share into an angle, and DrawDial uses the
 * angle for both the filled arc and the mark. A drag goes the other way, from pixels straight to a
 * value, without an angle.
 */
#include <qelui/controls/UI_Knob.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/qt/Conversions.h>

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qelui::controls {
namespace {

constexpr double kSweep = 270;
// Where the arc begins, in degrees counter-clockwise from the right, before the origin turns it:
// at the lower right, so that it runs over the top to the lower left.
constexpr double kArcStart = -45;
constexpr double kPixelsPerRange = 200;

}  // namespace

UI_Knob::UI_Knob() {
  UI_SetLocalRectF({0, 0, 20, 20});
  SetValueRange(0, 100);
}

double UI_Knob::GetShareOf(double value) const {
  const double span = GetMaxValue() - GetMinValue();
  // A range whose ends meet has nothing to divide by, so a finite value counts as its start. NaN
  // passes on through GetDirectionOf, and DrawDial then leaves the mark out.
  if (!std::isfinite(value) || !std::isfinite(span) || span == 0) {
    return std::isfinite(value) && span == 0 ? 0 : std::numeric_limits<double>::quiet_NaN();
  }
  // This also holds for a range that runs downwards: from 100 to 0, the value 25 gives -75 / -100
  // = 0.75.
  return std::clamp((value - GetMinValue()) / span, 0.0, 1.0);
}

double UI_Knob::GetDirectionOf(double value) const {
  const double share = GetShareOf(value);
  if (std::isnan(share)) return share;
  // Counter-clockwise, the value grows from the lower right; clockwise, from the lower left.
  const double start = IsCounterClockwise() ? kArcStart : kArcStart + kSweep;
  // With the origin at 0 and clockwise, shares of 0, 0.5 and 1 give 225, 90 (straight up) and -45
  // degrees.
  return GetOrigin() + start + (IsCounterClockwise() ? share : -share) * kSweep;
}

double UI_Knob::GetDraggedValue(PointF32 point, PointF32 press, double valueAtPress) const {
  // y grows downwards, so a move up counts as positive. 20 pixels right and 30 up make 50, which
  // adds 25 in a range of 0 to 100.
  const double pixels = (point.x - press.x) + (press.y - point.y);
  const double span = GetMaxValue() - GetMinValue();
  const double start = std::isfinite(valueAtPress) ? valueAtPress : GetMinValue();
  return Constrain(start + pixels * span / kPixelsPerRange);
}

double UI_Knob::Constrain(double value) const {
  // std::clamp needs its lower bound first, whichever way the range runs.
  const double low = std::min(GetMinValue(), GetMaxValue());
  const double high = std::max(GetMinValue(), GetMaxValue());
  return std::isnan(value) ? value : std::clamp(value, low, high);
}

void UI_Knob::DrawDial(QPainter& painter, const RectF32& dial) const {
  const QPalette& palette = UI_GetPlatformView()->palette();
  // The ring's stroke reaches 2.5 pixels in from the dial's edge and the body's outline begins at
  // 3, so the two do not touch.
  const QRectF body = qt::ToQt(dial).adjusted(3.5, 3.5, -3.5, -3.5);
  const bool disabled = IsDisabled();
  const QColor accent = disabled ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                 : palette.color(QPalette::Highlight);
  const QColor track = qt::ToQt(GetFieldOutlineColor(*this));

  // Qt's arcs count sixteenths of a degree, counter-clockwise from the right.
  const QRectF ring = qt::ToQt(dial).adjusted(1.5, 1.5, -1.5, -1.5);
  const double arcStart = GetOrigin() + kArcStart;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(track, 2, Qt::SolidLine, Qt::FlatCap));
  painter.drawArc(ring, static_cast<int>(arcStart * 16), static_cast<int>(kSweep * 16));

  painter.setPen(QPen(track, 1));
  painter.setBrush(palette.button());
  painter.drawEllipse(body);

  const double direction = GetDirectionOf(GetValue());
  // Track and body are drawn by now: a knob without a known value shows them alone.
  if (IsValueUnknown() || std::isnan(direction)) return;
  const double from = IsCounterClockwise() ? arcStart : arcStart + kSweep;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::FlatCap));
  // A negative length runs clockwise: from 225 to 90 degrees it is -135 * 16 = -2160.
  painter.drawArc(ring, static_cast<int>(from * 16), static_cast<int>((direction - from) * 16));

  const double radians = direction * std::numbers::pi / 180;
  const QPointF centre = body.center();
  const double radius = body.width() / 2;
  // The sine is negated because the painter's y axis points down, while the angle counts
  // counter-clockwise.
  const QPointF along(std::cos(radians), -std::sin(radians));
  painter.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre + along * radius * 0.35, centre + along * (radius - 1.5));
}

}  // namespace qelui::controls
