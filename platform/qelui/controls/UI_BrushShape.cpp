/*
 * Draws a brush tip as an ellipse and lets the user change its angle and roundness with the mouse
 * or the arrow keys. A primary press starts a DragCapture, which keeps the values from before,
 * writes new ones through Follow and ends by finishing the edit or restoring them; a key press
 * goes through StepBy as one whole edit. GetCentre and GetRadius give the geometry that drawing,
 * hit testing and dragging share. The stored values may lie outside their ranges, so drawing and
 * stepping normalize them first.
 */
#include <qelui/controls/UI_BrushShape.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qelui::controls {
namespace {

constexpr double kSnapStep = 15;
// How near to a roundness handle a press must come to take hold of it.
constexpr float kHandleReach = 5;
constexpr float kHandleSize = 5;

double ToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

// The whole set of keys is compared, so Shift together with another modifier does not count.
bool IsShiftAlone(utility::ModKeys modKeys) {
  return modKeys == utility::ModKeys(utility::kShiftKey);
}

}  // namespace

// One drag from press to release. What it changes is settled at the press and stays so, even when
// the pointer later passes over a handle.
class UI_BrushShape::DragCapture final : public ui::InputCaptureOf<UI_BrushShape> {
 public:
  DragCapture(UI_BrushShape& shape, const ui::MouseEvent& press, bool dragsRoundness)
      : InputCaptureOf(shape, press),
        mAngleBefore(shape.mAngle),
        mRoundnessBefore(shape.mRoundness),
        mDragsRoundness(dragsRoundness) {}

 private:
  void OnBegin() override {
    GetControl().SetDownState(true);
    GetControl().BeginInteractiveChange();
    // A press away from the handles turns the tip at once. A press on a handle waits for a move,
    // as the press may be a few pixels off and would make the roundness jump.
    if (!mDragsRoundness) Follow(GetInitialMouseEvent());
  }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    if (!event.IsAction(ui::PointerAction::kMove)) return false;
    Follow(event);
    return true;
  }

  // A cancelled drag puts both values back and reports that as one more change before the cancel.
  void OnEnd() override {
    UI_BrushShape& shape = GetControl();
    shape.SetDownState(false);
    if (!IsCancelled()) {
      shape.FinishEdit();
      return;
    }
    shape.SetAngle(mAngleBefore);
    shape.SetRoundness(mRoundnessBefore);
    shape.ContinueInteractiveChange();
    shape.CancelInteractiveChange();
  }

  void Follow(const ui::PointerEvent& event) {
    UI_BrushShape& shape = GetControl();
    const PointF32 centre = shape.GetCentre();
    // A pointer position counts as the middle of its pixel.
    const double dx = event.position.x + 0.5 - centre.x;
    // The difference is turned round because y grows downward while angles grow counter-clockwise.
    const double dy = centre.y - (event.position.y + 0.5);
    if (mDragsRoundness) {
      // The distance from the long axis, as a share of the long axis's half.
      const double across = std::abs(-dx * std::sin(ToRadians(shape.mAngle)) +
                                     dy * std::cos(ToRadians(shape.mAngle)));
      // With the angle at 0 and a radius of 40, a pointer 20 above or below the centre gives 20 /
      // 40 * 100 = 50. Beyond the radius the value stays at 100. The radius is at least 1, so the
      // division is sound.
      shape.SetRoundness(NormalizeRoundness(across / shape.GetRadius() * kMaxRoundness));
    } else {
      // A pointer straight above the centre gives 90; one exactly on it gives 0, as atan2 accepts
      // two zeros.
      double angle = std::atan2(dy, dx) * 180 / std::numbers::pi;
      // With Shift, 52 degrees snap to 45 and 53 to 60.
      if (IsShiftAlone(event.modKeys)) angle = std::round(angle / kSnapStep) * kSnapStep;
      shape.SetAngle(NormalizeAngle(angle));
    }
    shape.ContinueInteractiveChange(event.modKeys);
  }

  double mAngleBefore;
  double mRoundnessBefore;
  bool mDragsRoundness;
};

UI_BrushShape::UI_BrushShape() {
  UI_SetAccessibleRole(ui::AccessibleRole::kDial);
  SetWantsKeyboardFocus(true);
}

void UI_BrushShape::SetAngle(double angle) { Restyle(mAngle, angle); }
void UI_BrushShape::SetRoundness(double roundness) { Restyle(mRoundness, roundness); }

// Brings values that the setters took as given into their ranges.
void UI_BrushShape::Init() {
  SetAngle(NormalizeAngle(mAngle));
  SetRoundness(NormalizeRoundness(mRoundness));
}

// Maps to the range from -180 up to but not including 180. For 190, fmod(370, 360) = 10 gives
// -170; for -190, the remainder -10 becomes 350 and gives 170; 180 itself becomes -180. Values
// that are not finite give 0.
double UI_BrushShape::NormalizeAngle(double angle) {
  if (!std::isfinite(angle)) return 0;
  double offset = std::fmod(angle + 180, 360);
  if (offset < 0) offset += 360;
  // A tiny negative remainder plus 360 can round to 360 exactly, which would return 180.
  if (offset >= 360) offset = 0;
  return offset - 180;
}

// NaN needs its own case because clamp would pass it through; infinities end up at 0 or 100.
double UI_BrushShape::NormalizeRoundness(double roundness) {
  return std::isnan(roundness) ? kMaxRoundness : std::clamp(roundness, 0.0, kMaxRoundness);
}

// The centre is the middle of a pixel, for even and odd sizes alike: widths of 100 and 101 both
// give 50.5. This matches the half pixel that Follow adds to the pointer.
PointF32 UI_BrushShape::GetCentre() const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  return {std::floor(frame.width / 2) + 0.5F, std::floor(frame.height / 2) + 0.5F};
}

// Room is left for the handles and the frame.
float UI_BrushShape::GetRadius() const {
  // A frame of 100 by 80 leaves 40 - 5 - 2 = 33. The lower limit of 1 keeps tiny frames from
  // giving a zero or negative radius.
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  return std::max(std::floor(std::min(frame.width, frame.height) / 2) - kHandleSize - 2, 1.0F);
}

// At angle 0, roundness 50 and radius 40 the handles lie 20 above and 20 below the centre; at
// angle 90 the first lies 20 to the left.
std::pair<PointF32, PointF32> UI_BrushShape::GetRoundnessHandles() const {
  const PointF32 centre = GetCentre();
  const double angle = ToRadians(NormalizeAngle(mAngle));
  const double half = GetRadius() * NormalizeRoundness(mRoundness) / kMaxRoundness;
  // Across the long axis; y grows downward.
  const auto dx = static_cast<float>(-std::sin(angle) * half);
  const auto dy = static_cast<float>(-std::cos(angle) * half);
  return {{centre.x + dx, centre.y + dy}, {centre.x - dx, centre.y - dy}};
}

bool UI_BrushShape::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);
  if (!event.IsPrimaryPress()) return UI_InteractiveControlView::UI_DoMouseEvent(target, event);

  // Either handle will do, so it does not matter that the two come together at the centre as the
  // roundness nears 0.
  const auto near = [&](PointF32 handle) {
    return std::hypot(event.position.x - handle.x, event.position.y - handle.y) <= kHandleReach;
  };
  const auto [one, other] = GetRoundnessHandles();
  UI_GainKeyboardFocus(ui::FocusReason::kClick);
  ui::UI_NodeManager::Get().BeginInputCapture(
      qelcore::utility::MakeRef<DragCapture>(*this, event, near(one) || near(other)));
  return true;
}

// The old value is normalized before the step is added, so that a stored value out of range does
// not swallow the step: a roundness of 150 lowered by 1 gives 99, not 100. The angle wraps, from
// 179 to -180.
void UI_BrushShape::StepBy(double angle, double roundness, utility::ModKeys modKeys) {
  EditAtOnce(modKeys, [&] {
    SetAngle(NormalizeAngle(NormalizeAngle(mAngle) + angle));
    SetRoundness(NormalizeRoundness(NormalizeRoundness(mRoundness) + roundness));
  });
}

bool UI_BrushShape::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  // Key releases, and keys meant for another node, are left to the base class.
  if (target != this || !event.IsKeyDown() || IsDisabled()) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  const double step = IsShiftAlone(event.modKeys) ? 10 : 1;
  switch (event.code) {
    case kRight: StepBy(step, 0, event.modKeys); return true;
    case kLeft: StepBy(-step, 0, event.modKeys); return true;
    case kUp: StepBy(0, step, event.modKeys); return true;
    case kDown: StepBy(0, -step, event.modKeys); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

void UI_BrushShape::UI_Draw(paint::Painter* painter) const {
  using ui::ColorID;
  const bool disabled = IsDisabled();
  const QColor line = qt::ToQt(GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kLine));
  const QColor guide =
      qt::ToQt(GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kPlainLine));
  const QColor tip =
      qt::ToQt(GetColor(disabled ? ColorID::kPlainLineDisabled : ColorID::kPlainSelection));
  const QColor face = qt::ToQt(GetColor(ColorID::kPlainFaceTop));
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);

  QPainter& qtPainter = painter->GetSurface().GetQPainter();
  qtPainter.save();
  if (mShowBorder) {
    // The background is filled only together with the border; without it, whatever lies beneath
    // shows through.
    qtPainter.fillRect(qt::ToQt(frame), face);
    qtPainter.setPen(QPen(qt::ToQt(GetColor(ColorID::kBorder)), 1.0));
    qtPainter.drawRect(qt::ToQt(frame.Inset(0.5F)));
  }

  qtPainter.setRenderHint(QPainter::Antialiasing, true);
  const PointF32 centre = GetCentre();
  const float radius = GetRadius();
  const double angle = NormalizeAngle(mAngle);
  const double roundness = NormalizeRoundness(mRoundness);

  // The circle that a round tip fills, and the long axis across it.
  qtPainter.setPen(QPen(guide, 1.0, Qt::DotLine));
  qtPainter.setBrush(Qt::NoBrush);
  qtPainter.drawEllipse(qt::ToQt(centre), radius, radius);

  qtPainter.translate(qt::ToQt(centre));
  // Qt turns clockwise for positive angles, the stored angle runs the other way. From here on, x
  // follows the long axis and y the short one.
  qtPainter.rotate(-angle);
  // The lower limit keeps a tip of roundness 0 visible as a thin sliver.
  const auto minor = static_cast<qreal>(std::max(radius * roundness / kMaxRoundness, 0.5));
  QColor fill = tip;
  fill.setAlphaF(0.35F);
  qtPainter.setPen(QPen(tip, 1.0));
  qtPainter.setBrush(fill);
  qtPainter.drawEllipse(QPointF(), radius, minor);

  qtPainter.setPen(QPen(line, 1.0));
  qtPainter.drawLine(QPointF(-radius, 0), QPointF(radius + kHandleSize, 0));
  // The arrow on the long axis shows the direction of the angle.
  const QPointF arrow[] = {{radius + kHandleSize + 1, 0},
                           {radius - 1, -kHandleSize / 2 - 0.5},
                           {radius - 1, kHandleSize / 2 + 0.5}};
  qtPainter.setBrush(line);
  qtPainter.drawPolygon(arrow, 3);
  qtPainter.setBrush(face);
  // The handles are drawn in the turned coordinates, so the squares turn with the tip.
  for (const qreal side : {-minor, minor}) {
    qtPainter.drawRect(QRectF(-kHandleSize / 2, side - kHandleSize / 2, kHandleSize, kHandleSize));
  }
  qtPainter.restore();

  // Drawn after the restore, as the ring belongs to the upright frame and not to the turned tip.
  if (ShouldDrawFocus()) DrawFocusRing(painter->GetSurface(), frame, GetColor(ColorID::kSelection));
}

}  // namespace qelui::controls
