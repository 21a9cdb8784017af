/*
 * Turns presses, drags, arrow keys, wheel notches and typed numbers into changes of one angle,
 * mValue, and draws it as a hand on a dial. A press starts a DragCapture, which keeps one
 * interactive change open until the drag ends; Step goes through EditTo, and the number field
 * through EditBoxChanged, as edits made at once. These paths end in SetValue, which stores the
 * angle without limiting it. GetDirectionOf and GetDraggedValue convert between values and
 * directions with the same origin and sense, and must stay each other's inverse up to whole turns.
 */
#include <qelui/controls/UI_AnglePicker.h>

#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/InputCapture.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QPainter>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace qelui::controls {
namespace {

constexpr float kDefaultDialSize = 36;
constexpr float kEditBoxGap = 6;
constexpr float kEditBoxWidth = 48;
constexpr double kFullTurn = 360;

double ToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

float EditBoxHeight(const UI_NumberEdit& box) { return box.GetDefaultSize().y; }

}  // namespace

// The value is copied at construction, before OnBegin turns the dial to the pointer, so a
// cancelled drag knows the angle from before the press.
class UI_AnglePicker::DragCapture final : public ui::InputCaptureOf<UI_AnglePicker> {
 public:
  DragCapture(UI_AnglePicker& picker, const ui::MouseEvent& press)
      : InputCaptureOf(picker, press), mValueBefore(picker.mValue) {}

 private:
  void OnBegin() override {
    UI_AnglePicker& picker = GetControl();
    picker.mDragging = true;
    picker.SetDownState(true);
    // The change must be open before Follow, which may already send a continue for the press
    // itself.
    picker.BeginInteractiveChange();
    Follow(GetInitialMouseEvent());
  }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    if (event.IsAction(ui::PointerAction::kMove)) Follow(event);
    return true;
  }

  void OnEnd() override {
    UI_AnglePicker& picker = GetControl();
    // Keeps the picker alive, as a listener told of the finished or cancelled change may release
    // it.
    const auto self = picker.UI_Retain();
    picker.mDragging = false;
    picker.SetDownState(false);
    if (IsCancelled()) {
      MoveTo(mValueBefore, {});
      picker.CancelInteractiveChange();
    } else {
      picker.FinishEdit();
    }
  }

  void Follow(const ui::PointerEvent& event) {
    const UI_AnglePicker& picker = GetControl();
    MoveTo(picker.GetDraggedValue(event.position, GetInitialMouseEvent().position, mValueBefore),
           event.modKeys);
  }

  void MoveTo(double value, utility::ModKeys modKeys) {
    UI_AnglePicker& picker = GetControl();
    // Dragged values are rounded to whole degrees here, so small moves often give the angle
    // already shown and send nothing.
    if (value == picker.mValue || std::isnan(value)) return;
    picker.SetValue(value);
    picker.ContinueInteractiveChange(modKeys);
  }

  double mValueBefore;
};

UI_AnglePicker::UI_AnglePicker() {
  SetWantsKeyboardFocus(true);
  UI_SetAccessibleRole(ui::AccessibleRole::kDial);
  UI_SetLocalRectF({0, 0, kDefaultDialSize, kDefaultDialSize});
}

UI_AnglePicker::~UI_AnglePicker() = default;

void UI_AnglePicker::SetValue(double value) {
  mValue = value;
  SetValueKnown();
  ShowInEditBox();
  UI_Invalidate();
}

void UI_AnglePicker::SetValueRange(double minimum, double maximum) {
  mMinimum = minimum;
  mMaximum = maximum;
  if (mEditBox) {
    mEditBox->SetMinValue(minimum);
    mEditBox->SetMaxValue(maximum);
  }
  UI_Invalidate();
}

void UI_AnglePicker::SetRotationDirection(bool counterClockwise) {
  Restyle(mCounterClockwise, counterClockwise);
}

void UI_AnglePicker::SetOrigin(double degrees) {
  // The result keeps the sign: 450 becomes 90 and -450 becomes -90. An infinite number would give
  // NaN, hence the test.
  Restyle(mOrigin, std::isfinite(degrees) ? std::fmod(degrees, kFullTurn) : 0.0);
}

// Command wins when both keys are held: with the initial increments that is a step of 0.1, not 15.
double UI_AnglePicker::GetStep(utility::ModKeys modKeys) const {
  if (modKeys.Test(utility::kCommandKey)) return mCmdIncrement;
  if (modKeys.Test(utility::kShiftKey)) return mShiftIncrement;
  return mIncrement;
}

void UI_AnglePicker::ShowEditBox(bool below) {
  mEditBoxBelow = below;
  if (!mEditBox) {
    mEditBox = qelcore::utility::MakeRef<UI_NumberEdit>();
    mEditBox->SetDecimalPlaces(1);
    mEditBox->SetFormatFlags(kNumberFormatDropTrailingZeroes);
    mEditBox->SetInlineUnit(qelcore::UTF16String(GetEditBoxUnit()));
    mEditBox->SetMinValue(mMinimum);
    mEditBox->SetMaxValue(mMaximum);
    mEditBox->SetDisabled(IsDisabled());
    mEditBox->NotifyWhenChanged([this](const UI_ControlMessage&) { EditBoxChanged(); });
    ChildPushBack(mEditBox);
    mEditBox->UI_Show(true);
  }
  ShowInEditBox();
  PlaceEditBox();
}

void UI_AnglePicker::ShowInEditBox() {
  if (mEditBox) mEditBox->SetValue(mValue);
}

void UI_AnglePicker::EditBoxChanged() {
  const double typed = mEditBox->GetValue();
  // The comparison also prevents a loop: a report of the same number that ShowInEditBox put there
  // starts no edit.
  if (!std::isnan(typed) && typed != mValue) EditAtOnce({}, [&] { SetValue(typed); });
}

void UI_AnglePicker::Measure(int& width) const {
  if (mEditBox && !mEditBoxBelow) {
    width += static_cast<int>(std::ceil(kEditBoxGap + kEditBoxWidth));
  }
}

float UI_AnglePicker::GetEditBoxHeight() const {
  return mEditBox ? std::ceil(EditBoxHeight(*mEditBox)) : 0;
}

PointF32 UI_AnglePicker::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  PointF32 size{kDefaultDialSize, kDefaultDialSize};
  if (mEditBox && mEditBoxBelow) {
    size.x = std::max(size.x, kEditBoxWidth);
    size.y += kEditBoxGap + EditBoxHeight(*mEditBox);
  } else if (mEditBox) {
    size.x += kEditBoxGap + kEditBoxWidth;
  }
  return size;
}

std::optional<float> UI_AnglePicker::UI_GetBaseline(float) const {
  const paint::FontP font(ui::GetFontName(), {}, DefaultTextSize());
  return GetFontBaseline(font, GetDialArea());
}

// The field's room is taken off first, and the dial is the largest square in the rest. With the
// field beside it, a frame of 90 by 36 gives min(36, 90 - 54) = 36 at the left edge; otherwise the
// dial is centred across and sits at the top. The lower limit of 8 keeps the side positive in a
// tiny frame.
RectF32 UI_AnglePicker::GetDialArea() const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  float side = std::min(frame.width, frame.height);
  if (mEditBox && mEditBoxBelow) {
    side = std::min(frame.width, frame.height - kEditBoxGap - EditBoxHeight(*mEditBox));
  } else if (mEditBox) {
    side = std::min(frame.height, frame.width - kEditBoxGap - kEditBoxWidth);
  }
  side = std::max(side, 8.0F);
  const bool beside = mEditBox && !mEditBoxBelow;
  const float x = beside ? 0 : (frame.width - side) / 2;
  const float y = beside ? (frame.height - side) / 2 : 0;
  return {std::floor(x), std::floor(y), side, side};
}

// Follows the dial's place: below a dial 36 wide at x = 6, the field of 48 starts at 6 + (36 - 48)
// / 2 = 0.
void UI_AnglePicker::PlaceEditBox() {
  if (!mEditBox) return;
  const RectF32 dial = GetDialArea();
  const float height = EditBoxHeight(*mEditBox);
  if (mEditBoxBelow) {
    const float width = std::max(dial.width, kEditBoxWidth);
    mEditBox->UI_SetLocalRectF({std::floor(dial.x + (dial.width - width) / 2),
                                dial.Bottom() + kEditBoxGap, width, height});
  } else {
    mEditBox->UI_SetLocalRectF({dial.Right() + kEditBoxGap,
                                std::floor(dial.y + (dial.height - height) / 2), kEditBoxWidth,
                                height});
  }
}

void UI_AnglePicker::UI_SizeChanged(const RectF32&) { PlaceEditBox(); }

void UI_AnglePicker::SetDisabled(bool disabled) {
  UI_InteractiveControlView::SetDisabled(disabled);
  if (mEditBox) mEditBox->SetDisabled(disabled);
}

// With the origin at 90, a value of 30 points at 120 when values grow counter-clockwise and at 60
// when they grow clockwise.
double UI_AnglePicker::GetDirectionOf(double value) const {
  if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
  return mOrigin + (mCounterClockwise ? value : -value);
}

double UI_AnglePicker::GetDirectionAt(PointF32 point) const {
  const RectF32 dial = GetDialArea();
  const double dx = point.x - (dial.x + dial.width / 2);
  // Screen y grows downwards, so the subtraction is reversed to make straight up 90 and straight
  // down -90.
  const double dy = (dial.y + dial.height / 2) - point.y;
  return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// Goes by the pointer's direction alone and ignores the press and the value at that time. The
// remainder takes off the nearest whole turns: with the origin at 90, a pointer at -170 has turned
// by -260, which becomes 100, or -100 when values grow clockwise.
double UI_AnglePicker::GetDraggedValue(PointF32 point, PointF32, double) const {
  const double turned = GetDirectionAt(point) - mOrigin;
  const double value = std::remainder(mCounterClockwise ? turned : -turned, kFullTurn);
  return Constrain(std::round(value));
}

// Looks for the same direction inside the range before limiting the number. For 0 to 360, -90
// needs ceil(90 / 360) = 1 turn and becomes 270. For 0 to 90, -30 would become 330, past the end,
// so the unshifted -30 is limited to 0. With an infinite end there are no turns to count, and the
// value is only clamped.
double UI_AnglePicker::Constrain(double value) const {
  if (!std::isfinite(value)) return value;
  const auto [low, high] = std::minmax(mMinimum, mMaximum);
  if (!std::isfinite(low) || !std::isfinite(high)) return std::clamp(value, low, high);
  // The whole turns that bring the angle nearest the range.
  const double turns = std::ceil((low - value) / kFullTurn);
  if (std::abs(turns) < 1e6) {
    const double shifted = value + turns * kFullTurn;
    if (shifted <= high) return shifted;
  }
  return std::clamp(value, low, high);
}

// Stops at the ends instead of wrapping: from 170, a step of 15 gives 180 in the initial range,
// and the next one changes nothing, so EditTo starts no edit. A current value that is not finite
// counts as 0.
void UI_AnglePicker::Step(double steps, utility::ModKeys modKeys) {
  const double start = std::isfinite(mValue) ? mValue : 0;
  const auto [low, high] = std::minmax(mMinimum, mMaximum);
  EditTo(std::clamp(start + steps * GetStep(modKeys), low, high), modKeys);
}

// Does nothing during a drag, whose interactive change is still open.
void UI_AnglePicker::EditTo(double value, utility::ModKeys modKeys) {
  if (!std::isnan(value) && value != mValue && !mDragging)
    EditAtOnce(modKeys, [&] { SetValue(value); });
}

bool UI_AnglePicker::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this || IsDisabled()) return false;
  if (event.IsPrimaryPress() && GetDialArea().Contains(event.position)) {
    ui::UI_NodeManager::Get().BeginInputCapture(
        qelcore::utility::MakeRef<DragCapture>(*this, event));
    return true;
  }
  // Without the focus the wheel is left unhandled; with it, an event that gives no notch is still
  // consumed.
  if (event.IsAction(ui::PointerAction::kWheel) && UI_HasKeyboardFocus()) {
    if (const int notches = TakeWheelNotches(event)) Step(notches, event.modKeys);
    return true;
  }
  return false;
}

bool UI_AnglePicker::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (target != this) return false;
  switch (event.IsKeyDown() ? event.code : kOther) {
    case kRight:
    case kUp: Step(1, event.modKeys); return true;
    case kLeft:
    case kDown: Step(-1, event.modKeys); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

UI_AnglePicker::Reading UI_AnglePicker::GetAccessibleReading() const {
  const auto [low, high] = std::minmax(mMinimum, mMaximum);
  return {mValue, low, high, mIncrement};
}

void UI_AnglePicker::UI_Draw(paint::Painter* painter) const {
  QPainter& qtPainter = painter->GetSurface().GetQPainter();
  qtPainter.save();
  qtPainter.setRenderHint(QPainter::Antialiasing);
  DrawDial(qtPainter, GetDialArea());
  qtPainter.restore();
  if (ShouldDrawFocus()) {
    const auto focus = qt::FromQt(UI_GetPlatformView()->palette().color(QPalette::Highlight));
    DrawFocusRing(painter->GetSurface(), GetDialArea(), focus);
  }
}

void UI_AnglePicker::DrawDial(QPainter& painter, const RectF32& dial) const {
  const QPalette& palette = UI_GetPlatformView()->palette();
  // The half pixel lets the outline, 1 wide, cover whole pixels at the top and left, as
  // GetDialArea floors the corner. A dial of 36 leaves a circle of 31 and a hand of 31 / 2 - 2 =
  // 13.5.
  const QRectF circle = qt::ToQt(dial).adjusted(2.5, 2.5, -2.5, -2.5);
  painter.setPen(QPen(qt::ToQt(GetFieldOutlineColor(*this)), 1));
  painter.setBrush(palette.base());
  painter.drawEllipse(circle);

  const double direction = GetDirectionOf(mValue);
  if (IsValueUnknown() || std::isnan(direction)) return;
  const QColor hand = IsDisabled() ? palette.color(QPalette::Disabled, QPalette::WindowText)
                                   : palette.color(QPalette::Highlight);
  const QPointF centre = circle.center();
  const double radius = circle.width() / 2 - 2;
  const QPointF tip = centre + QPointF(std::cos(ToRadians(direction)) * radius,
                                       -std::sin(ToRadians(direction)) * radius);
  painter.setPen(QPen(hand, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(centre, tip);
  painter.setPen(Qt::NoPen);
  painter.setBrush(hand);
  painter.drawEllipse(centre, 2, 2);
}

}  // namespace qelui::controls
