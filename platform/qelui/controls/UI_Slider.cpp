/*
 * Turns pointer, wheel and keyboard input into changes of a slider's value. A press in the slider
 * area starts a DragCapture, which maps pointer positions to values through GetDraggedValue and
 * joins the changes into one edit that it finishes or cancels. Keys, wheel notches and screen
 * readers go through EditTo instead, which makes a whole edit at once. Both paths store the value
 * with SetValue, and they share mDragging, which keeps the second path out while a drag runs.
 * Between values and positions stands a fraction of the range, which mScale converts.
 */
#include <qelui/controls/UI_Slider.h>

#include <qelui/qt/Peer.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QAccessible>
#include <QScopedValueRollback>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr double kLineShare = 0.01;
constexpr double kPageShare = 0.1;

// How near, in pixels, a dragged thumb must come to a tick to jump to it.
constexpr float kTickPull = 3;

// A tick for each line step, as long as that makes no more intervals than this; otherwise ten.
constexpr double kMostTickIntervals = 20;

}  // namespace

class UI_Slider::DragCapture final : public ui::InputCaptureOf<UI_Slider> {
 public:
  // The old value must be read here, since OnBegin may already move the thumb.
  DragCapture(UI_Slider& slider, const ui::MouseEvent& press)
      : InputCaptureOf(slider, press), mValueBefore(slider.mValue) {}

 private:
  float Along(const ui::PointerEvent& event) const {
    return GetControl().IsHorizontal() ? event.position.x : event.position.y;
  }

  // A thumb that is taken hold of stays where it is until the pointer moves.
  void OnBegin() override {
    UI_Slider& slider = GetControl();
    const ui::MouseEvent& press = GetInitialMouseEvent();
    // With a thumb 20 long whose middle is at 50, a press at 56 gives a grip of 6, so a pointer at
    // 66 later puts the middle at 60. A press beside the thumb has no grip, and the middle jumps
    // to the pointer.
    const float offset = Along(press) - slider.GetPositionOf(slider.mValue);
    const bool onThumb = std::abs(offset) <= slider.GetThumbLength() / 2;
    mGrip = onThumb ? offset : 0;

    // Set before the edit begins, so that whoever hears of the edit already finds IsDragging true.
    slider.mDragging = true;
    slider.SetDownState(true);
    slider.BeginInteractiveChange();
    if (!onThumb) Follow(press);
  }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    // A move straight across the axis changes nothing, so a thumb that is merely held keeps its
    // exact value instead of one worked out from a pixel.
    if (Along(event) != Along(GetPreviousMouseEvent())) Follow(event);
    return true;
  }

  void OnEnd() override {
    UI_Slider& slider = GetControl();
    // Cleared before the check below, so that a slider disabled or hidden during the drag does not
    // stay pressed. Such a slider keeps the value it was dragged to, and the edit is neither
    // finished nor cancelled here.
    slider.mDragging = false;
    slider.SetDownState(false);
    if (slider.IsDisabled() || !slider.UI_IsOnScreen()) return;

    // The last messages still belong to the drag: IsDragging is true while they go out, and false
    // again when this scope ends.
    const QScopedValueRollback dragging(slider.mDragging, true);
    if (IsCancelled()) {
      MoveTo(mValueBefore, {});
      slider.CancelInteractiveChange();
    } else {
      slider.FinishEdit();
    }
  }

  void Follow(const ui::PointerEvent& event) {
    MoveTo(GetControl().GetDraggedValue(Along(event) - mGrip), event.modKeys);
  }

  void MoveTo(double value, utility::ModKeys modKeys) {
    UI_Slider& slider = GetControl();
    // Neighbouring pixels can give the same value, with whole numbers for instance, and then no
    // message is sent. The value is stored before the message, so a listener reads the new one.
    if (value == slider.mValue) return;
    slider.SetValue(value);
    slider.ContinueInteractiveChange(modKeys);
  }

  double mValueBefore;
  float mGrip = 0;  // From the middle of the thumb to the pointer.
};

// A QSlider holds only integers, so the peer gets no input and no value: it is there for the style,
// which treats its own sliders specially.
UI_Slider::UI_Slider(SliderDirection direction)
    : UI_InteractiveControlView(qt::MakePeer<QSlider>), mDirection(direction) {
  // A QSlider starts out vertical.
  if (IsHorizontal()) qt::PeerOf<QSlider>(*this).setOrientation(Qt::Horizontal);
  UI_SetAccessibleRole(ui::AccessibleRole::kSlider);
}

void UI_Slider::SetValue(double value) {
  // Comes before the comparison: setting the number already held must still end the unknown state.
  SetValueKnown();
  if (std::exchange(mValue, value) == value) return;
  UI_Invalidate();
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(UI_GetPlatformView(), value);
    QAccessible::updateAccessibility(&event);
  }
}

// The minimum may be greater than the maximum, and the range then runs downward from the left or
// the bottom. The value is not touched, even if it now lies outside.
void UI_Slider::SetRange(double minimum, double maximum) {
  mScale.SetRange(minimum, maximum);
  UI_Invalidate();
}

void UI_Slider::AddSliderSegment(NumberSegment segment) {
  mScale.AddSegment(segment);
  UI_Invalidate();
}

void UI_Slider::SetShowTicks(bool show) { Restyle(mShowsTicks, show); }

void UI_Slider::SetTicks(std::vector<float> values) {
  mTicks = std::move(values);
  UI_Invalidate();
}

void UI_Slider::SetCenterTick(bool centerTick) { Restyle(mHasCenterTick, centerTick); }

std::vector<double> UI_Slider::GetTickValues() const {
  if (!mShowsTicks) return {};

  std::vector<double> values(mTicks.begin(), mTicks.end());
  // A given tick outside the range is dropped, since Limit would change it.
  std::erase_if(values, [&](double value) { return mScale.Limit(value) != value; });
  if (mHasCenterTick) values.push_back(mScale.ToValue(0.5));
  if (!mTicks.empty()) return values;

  const auto [first, last] = GetRange();
  // A range of 0 to 5 with a line size of 1 gets five intervals; 0 to 100 would need a hundred and
  // gets ten. A line size of 2 on 0 to 5 makes 2.5 steps, rounded to three intervals. A line size
  // of 0 gives no finite count, fails the test and also ends at ten.
  const double steps = std::abs((last - first) / mLineSize);
  const bool fewSteps = steps >= 1 && steps <= kMostTickIntervals;
  const int intervals = mHasCenterTick ? 1 : fewSteps ? static_cast<int>(std::lround(steps)) : 10;
  for (int i = 0; i <= intervals; ++i) {
    values.push_back(std::lerp(first, last, static_cast<double>(i) / intervals));
  }
  return values;
}

// The thumb's middle stays half a thumb away from both ends. In an area 120 wide from x = 0, a
// thumb of 20 has a travel of 100, so the fractions 0, 0.5 and 1 lie at 10, 60 and 110. Vertically
// the distance is taken from the bottom, as y grows downward.
float UI_Slider::GetPositionAt(double fraction) const {
  const RectF32 area = GetSliderArea();
  const float thumb = GetThumbLength();
  const float travel = std::max((IsHorizontal() ? area.width : area.height) - thumb, 0.0F);
  const float distance = thumb / 2 + travel * static_cast<float>(fraction);
  return IsHorizontal() ? area.x + distance : area.Bottom() - distance;
}

float UI_Slider::GetPositionOf(double value) const {
  return GetPositionAt(mScale.ToFraction(value));
}

double UI_Slider::GetDraggedValue(float position) const {
  const double start = GetPositionAt(0);
  // Measuring between the positions of both ends serves either axis: with 0 at y = 110 and 1 at y
  // = 10, a pointer at 35 gives -75 / -100 = 0.75.
  double value = mScale.ToValue((position - start) / (GetPositionAt(1) - start));
  if (mSnapsOnTicks) {
    float nearest = kTickPull;
    for (const double tick : GetTickValues()) {
      // A tick exactly kTickPull away still attracts, and of two equally near ticks the later in
      // the list wins.
      if (const float distance = std::abs(GetPositionOf(tick) - position); distance <= nearest) {
        nearest = distance;
        value = tick;
      }
    }
  }
  return Constrain(value);
}

// Limiting comes after rounding, so that rounding cannot leave the range: in 0.5 to 9.5, the value
// 9.5 rounds to 10 and comes back to 9.5.
double UI_Slider::Constrain(double value) const {
  // Adding zero turns a negative zero into the plain one.
  return mScale.Limit(mSnapsToIntegers ? std::round(value) + 0.0 : value);
}

double UI_Slider::GetStep(double size, double shareOfRange) const {
  const auto [first, last] = GetRange();
  // Each end is multiplied before the subtraction, so the difference of two huge ends cannot
  // overflow. The result has no sign; Step's callers add the direction. With whole numbers a step
  // below 1 would be rounded away, as 5.2 goes back to 5.
  const double step = std::abs(size != 0 ? size : last * shareOfRange - first * shareOfRange);
  return mSnapsToIntegers ? std::max(step, 1.0) : step;
}

// A positive amount moves the thumb right or up, whichever way the range runs.
void UI_Slider::Step(double amount, utility::ModKeys modKeys) {
  const auto [first, last] = GetRange();
  // Starts from the shown place: a value of 150 in a range of 0 to 100 steps left to 99, not to
  // 149 and back to 100.
  EditTo(Constrain(mScale.Limit(mValue) + (last < first ? -amount : amount)), modKeys);
}

void UI_Slider::EditTo(double value, utility::ModKeys modKeys) {
  if (value != mValue && !mDragging) EditAtOnce(modKeys, [&] { SetValue(value); });
}

bool UI_Slider::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this) return false;

  if (event.IsPrimaryPress() && GetSliderArea().Contains(event.position)) {
    ui::UI_NodeManager::Get().BeginInputCapture(
        qelcore::utility::MakeRef<DragCapture>(*this, event));
    return true;
  }
  if (event.IsAction(ui::PointerAction::kWheel) && UI_HasKeyboardFocus()) {
    // The event counts as handled even if it yields no whole notch.
    const int notches = TakeWheelNotches(event);
    if (notches != 0) Step(notches * GetStep(mLineSize, kLineShare), event.modKeys);
    return true;
  }
  return false;
}

bool UI_Slider::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (target != this) return false;

  const double line = GetStep(mLineSize, kLineShare);
  const double page = GetStep(mPageSize, kPageShare);
  // A key release is treated as kOther and so goes to the base class.
  switch (event.IsKeyDown() ? event.code : kOther) {
    case kRight:
    case kUp: Step(line, event.modKeys); return true;
    case kLeft:
    case kDown: Step(-line, event.modKeys); return true;
    case kPageUp: Step(page, event.modKeys); return true;
    case kPageDown: Step(-page, event.modKeys); return true;
    // The ends are not rounded, so they can be reached even if they are fractions and the slider
    // snaps to whole numbers.
    case kHome: EditTo(mScale.GetFirst(), event.modKeys); return true;
    case kEnd: EditTo(mScale.GetLast(), event.modKeys); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

UI_Slider::Reading UI_Slider::GetAccessibleReading() const {
  const auto [first, last] = GetRange();
  // A range that runs downward is reported with its smaller end first.
  return {mValue, std::min(first, last), std::max(first, last), GetStep(mLineSize, kLineShare)};
}

}  // namespace qelui::controls
