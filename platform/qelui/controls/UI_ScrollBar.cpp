/*
 * Maps a pair of float positions to the thumb of a scroll bar that the Qt style lays out and
 * draws, and maps pointer positions back to values. The layout is asked of the style anew for each
 * use, so hit testing, dragging and drawing agree with the current value and frame. A held press
 * runs as an input capture that opens an edit, changes the value through MoveTo and closes the
 * edit at its end. Keys, the wheel and accessibility go through Step instead, which makes a whole
 * edit of its own.
 */
#include <qelui/controls/UI_ScrollBar.h>

#include <qelui/paint/Painter.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// The style is given the thumb's place in this many parts of the range.
constexpr int kStyleSteps = 1 << 16;

constexpr float kPreferredLength = 100;
constexpr float kLinesPerNotch = 3;

// The first wait of a held arrow, and then the time between its steps, in seconds.
constexpr float kRepeatDelay = 0.35F;
constexpr float kRepeatInterval = 0.05F;
constexpr ui::TimerID kRepeatTimer = 1;

// Unlike std::clamp, defined for an empty interval, which gives its start.
float Limit(float value, float low, float high) { return std::max(low, std::min(value, high)); }

// A value whose ends are reversed counts as having no length: (5, 3) gives 0.
float Span(UI_ScrollBar::Value value) { return std::max(value.second - value.first, 0.0F); }

}  // namespace

struct UI_ScrollBar::Geometry {
  QStyleOptionSlider option;
  QRect thumb;
  QRect groove;

  float Along(PointF32 point, bool horizontal) const { return horizontal ? point.x : point.y; }
  int Start(bool horizontal) const { return horizontal ? groove.left() : groove.top(); }
  // How far the thumb can travel.
  int Travel(bool horizontal) const {
    // A groove of 80 with a thumb of 20 leaves 60. The result is zero or less when the thumb fills
    // the groove, so test it before dividing by it.
    return horizontal ? groove.width() - thumb.width() : groove.height() - thumb.height();
  }
  int ThumbStart(bool horizontal) const { return horizontal ? thumb.left() : thumb.top(); }
  int ThumbLength(bool horizontal) const { return horizontal ? thumb.width() : thumb.height(); }
};

// The value is saved at construction, before the first move can change it, so that a cancelled
// drag can put it back.
class UI_ScrollBar::DragCapture final : public ui::InputCaptureOf<UI_ScrollBar> {
 public:
  DragCapture(UI_ScrollBar& bar, const ui::MouseEvent& press, float grip)
      : InputCaptureOf(bar, press), mValueBefore(bar.mValue), mGrip(grip) {}

 private:
  void OnBegin() override {
    UI_ScrollBar& bar = GetControl();
    // While this is set, Step does nothing, so keys, the wheel and accessibility cannot open a
    // second edit within the drag.
    bar.mDragging = true;
    bar.SetDownState(true);
    bar.BeginInteractiveChange();
    // Following the press itself is what makes a click on the track jump at once, without waiting
    // for a movement.
    Follow(GetInitialMouseEvent());
  }

  bool OnPointerEvent(const ui::PointerEvent& event) override {
    Follow(event);
    return true;
  }

  void OnEnd() override {
    UI_ScrollBar& bar = GetControl();
    // Cleared ahead of the early return below, since a flag left set would block Step from then
    // on.
    bar.mDragging = false;
    bar.SetDownState(false);
    if (bar.IsDisabled() || !bar.UI_IsOnScreen()) return;
    if (IsCancelled()) {
      // The old value is restored while the edit is still open, because MoveTo continues it; only
      // then is the edit cancelled.
      bar.MoveTo(mValueBefore, {});
      bar.CancelInteractiveChange();
    } else {
      bar.FinishEdit();
    }
  }

  void Follow(const ui::PointerEvent& event) {
    UI_ScrollBar& bar = GetControl();
    // Taking off the grip keeps the same point of the thumb under the pointer. If the thumb starts
    // at 40 and is pressed at 47, the grip is 7, and moving the pointer to 60 asks for a start at
    // 53.
    const float along = bar.mHorizontal ? event.position.x : event.position.y;
    bar.MoveTo(bar.AtPosition(along - mGrip), event.modKeys);
  }

  Value mValueBefore;
  float mGrip;  // From the thumb's start to the pointer.
};

// A press on an arrow, or on the track in steps of a page, that repeats while it is held.
class UI_ScrollBar::RepeatCapture final : public ui::InputCaptureOf<UI_ScrollBar> {
 public:
  RepeatCapture(UI_ScrollBar& bar, const ui::MouseEvent& press, float amount, bool towardPointer)
      : InputCaptureOf(bar, press), mAmount(amount), mTowardPointer(towardPointer) {}

 private:
  void OnBegin() override {
    UI_ScrollBar& bar = GetControl();
    bar.SetDownState(true);
    bar.BeginInteractiveChange();
    // The first step comes with the press and the next after the longer delay, so a short click
    // moves once. While held, the steps fall at about 0, 0.35, 0.40 and 0.45 seconds.
    StepOnce();
    bar.UI_InstallTimer(kRepeatDelay, kRepeatTimer);
  }

  bool OnTimer(ui::TimerID id) override {
    if (id != kRepeatTimer) return false;
    StepOnce();
    // Installing the timer again under the same id replaces the first wait with the short
    // interval.
    GetControl().UI_InstallTimer(kRepeatInterval, kRepeatTimer);
    return true;
  }

  // Movements are consumed without a step of their own; StepOnce looks up the latest pointer
  // position when the timer fires.
  bool OnPointerEvent(const ui::PointerEvent&) override { return true; }

  void OnEnd() override {
    UI_ScrollBar& bar = GetControl();
    bar.UI_RemoveTimer(kRepeatTimer);
    bar.SetDownState(false);
    if (bar.IsDisabled() || !bar.UI_IsOnScreen()) return;
    if (IsCancelled()) {
      // Unlike a cancelled drag, this leaves the steps already taken in place.
      bar.CancelInteractiveChange();
    } else {
      bar.FinishEdit();
    }
  }

  // A page step stops once the thumb has come under the pointer.
  void StepOnce() {
    UI_ScrollBar& bar = GetControl();
    if (mTowardPointer) {
      // Laid out anew for each step, since the step before has moved the thumb.
      const Geometry geometry = bar.GetGeometry();
      const PointF32 at = GetPreviousMouseEvent().position;
      const float along = geometry.Along(at, bar.mHorizontal);
      const float start = static_cast<float>(geometry.ThumbStart(bar.mHorizontal));
      const float end = start + static_cast<float>(geometry.ThumbLength(bar.mHorizontal));
      // With a thumb from 30 to 50 and the pointer at 90, forward steps go on until the thumb's
      // end has passed 90. Only the step is skipped, not the timer, so moving the pointer further
      // along the track lets the paging resume.
      if ((mAmount < 0 && along >= start) || (mAmount > 0 && along < end)) return;
    }
    bar.MoveTo(bar.Moved(mAmount), GetPreviousMouseEvent().modKeys);
  }

  float mAmount;
  bool mTowardPointer;
};

// A QScrollBar holds only integers, so the peer gets no input and no value: it is there for the
// style, which draws scroll bars its own way.
UI_ScrollBar::UI_ScrollBar(ScrollBarFlags flags)
    : UI_InteractiveControlView(qt::MakePeer<QScrollBar>),
      mHorizontal(!flags.Test(kScrollBarVertical)) {
  qt::PeerOf<QScrollBar>(*this).setOrientation(mHorizontal ? Qt::Horizontal : Qt::Vertical);
  UI_SetAccessibleRole(ui::AccessibleRole::kSlider);
  // Unlike QScrollBar, so that the keys can reach it.
  SetWantsKeyboardFocus(true);
}

void UI_ScrollBar::SetValue(Value value) {
  // Comes before the comparison, so that setting an unknown value to the pair already stored still
  // makes it known.
  SetValueKnown();
  if (std::exchange(mValue, value) == value) return;
  UI_Invalidate();
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent event(UI_GetPlatformView(), value.first);
    QAccessible::updateAccessibility(&event);
  }
}

void UI_ScrollBar::SetRange(Value range) {
  mRange = range;
  UI_Invalidate();
}

// The length is kept and only the start is limited. In a range of 0 to 100, moving 85 to 95 by 10
// gives 90 to 100. If the value is longer than the range, the start of the range wins.
UI_ScrollBar::Value UI_ScrollBar::Moved(float amount) const {
  const float span = Span(mValue);
  const float first = Limit(mValue.first + amount, mRange.first, mRange.second - span);
  return {first, first + span};
}

UI_ScrollBar::Value UI_ScrollBar::AtPosition(float position) const {
  const Geometry geometry = GetGeometry();
  const float travel = static_cast<float>(geometry.Travel(mHorizontal));
  const float span = Span(mValue);
  // The share of the travel is applied to the range less the thumb's length. With a groove from
  // 20, a travel of 60, a range of 0 to 100 and a length of 25, position 50 gives a share of 0.5
  // and the value 37.5 to 62.5. Without travel the thumb goes to the start.
  const float share = travel > 0 ? (position - geometry.Start(mHorizontal)) / travel : 0;
  const float first = Limit(mRange.first + share * (mRange.second - mRange.first - span),
                            mRange.first, mRange.second - span);
  return {first, first + span};
}

// Call this only between the begin and the end of an interactive change, as the captures do. A
// move that leaves the value as it was, such as a drag beyond the end, adds nothing to the edit.
void UI_ScrollBar::MoveTo(Value value, utility::ModKeys modKeys) {
  if (value == mValue) return;
  SetValue(value);
  ContinueInteractiveChange(modKeys);
}

void UI_ScrollBar::Step(float amount, utility::ModKeys modKeys) {
  const Value moved = Moved(amount);
  if (moved != mValue && !mDragging) EditAtOnce(modKeys, [&] { SetValue(moved); });
}

UI_ScrollBar::Geometry UI_ScrollBar::GetGeometry() const {
  const QWidget& widget = qt::PeerOf(*this);
  Geometry geometry;
  QStyleOptionSlider& option = geometry.option;
  option.initFrom(&widget);
  option.rect = qt::ToQt(RoundOutward(UI_GetLocalRectF(/*inParent=*/false)));
  option.orientation = mHorizontal ? Qt::Horizontal : Qt::Vertical;
  option.state.setFlag(QStyle::State_Horizontal, mHorizontal);
  // Fixed, so that the style does not mirror a horizontal bar in right-to-left layouts; the
  // conversions here count on positions growing with the value.
  option.direction = Qt::LeftToRight;

  const double length = static_cast<double>(mRange.second) - mRange.first;
  const double span = Span(mValue);
  // Also for a range or value of NaN or infinity, which the program may set.
  const auto steps = [&](double amount) {
    const double share = amount / length;
    // Written as a negation so that NaN, which an empty range can give as 0 / 0, also ends up as
    // 0. Infinity is caught by the next test, so only finite shares below 1 are rounded to an
    // integer.
    if (!(share > 0)) return 0;
    return share >= 1 ? kStyleSteps : static_cast<int>(std::lround(share * kStyleSteps));
  };
  option.minimum = 0;
  // For a range of 0 to 100 and a value of 25 to 50, the maximum is 49152, the page 16384 and the
  // position 16384.
  option.maximum = steps(length - span);
  option.pageStep = std::max(steps(span), 1);
  option.singleStep = 1;
  // The program may set a value beyond the range, and rounding may overshoot by a step, so the
  // position is held to the maximum.
  option.sliderPosition = std::min(steps(mValue.first - mRange.first), option.maximum);
  option.sliderValue = option.sliderPosition;

  const QStyle& style = *widget.style();
  geometry.thumb =
      style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &widget);
  geometry.groove =
      style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &widget);
  return geometry;
}

PointF32 UI_ScrollBar::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  const auto thickness = static_cast<float>(
      qt::PeerOf(*this).style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, nullptr));
  return mHorizontal ? PointF32{kPreferredLength, thickness}
                     : PointF32{thickness, kPreferredLength};
}

void UI_ScrollBar::UI_Draw(paint::Painter* painter) const {
  const QWidget& widget = qt::PeerOf(*this);
  Geometry geometry = GetGeometry();
  QStyleOptionSlider& option = geometry.option;
  option.subControls = QStyle::SC_All;
  // An unknown value has no place to show, so the thumb is left out.
  if (IsValueUnknown()) option.subControls &= ~QStyle::SC_ScrollBarSlider;
  option.state.setFlag(QStyle::State_HasFocus, ShouldDrawFocus());
  // A repeating press sets the down state too; the drag flag limits the sunken look to a thumb
  // that is being dragged.
  if (GetControlState().Test(kStateDown) && mDragging) {
    option.activeSubControls = QStyle::SC_ScrollBarSlider;
    option.state |= QStyle::State_Sunken;
  }

  QPainter& qtPainter = painter->GetSurface().GetQPainter();
  qtPainter.save();
  widget.style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &qtPainter, &widget);
  if (ShouldDrawFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(&widget);
    focus.rect = option.rect;
    widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &qtPainter, &widget);
  }
  qtPainter.restore();
}

bool UI_ScrollBar::UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) {
  if (target != this) return false;

  if (event.IsAction(ui::PointerAction::kWheel)) {
    const int notches = TakeWheelNotches(event);
    // A positive notch moves toward the start: with a line size of 1, one notch is a step of -3.
    // The event is consumed even when it yields no notch.
    if (notches != 0) Step(-notches * kLinesPerNotch * mLineSize, event.modKeys);
    return true;
  }
  if (!event.IsPrimaryPress()) return false;

  const Geometry geometry = GetGeometry();
  const QWidget& widget = qt::PeerOf(*this);
  const QStyle::SubControl part = widget.style()->hitTestComplexControl(
      QStyle::CC_ScrollBar, &geometry.option, qt::ToQt(event.position).toPoint(), &widget);
  const float along = geometry.Along(event.position, mHorizontal);
  const float thumbStart = static_cast<float>(geometry.ThumbStart(mHorizontal));

  boost::intrusive_ptr<ui::InputCapture> capture;
  switch (part) {
    case QStyle::SC_ScrollBarSlider:
      // The distance from the thumb's start to the pointer is handed on as the grip, so the thumb
      // does not jump when pressed.
      capture = new DragCapture(*this, event, along - thumbStart);
      break;
    case QStyle::SC_ScrollBarSubLine:
      capture = new RepeatCapture(*this, event, -mLineSize, false);
      break;
    case QStyle::SC_ScrollBarAddLine:
      capture = new RepeatCapture(*this, event, mLineSize, false);
      break;
    case QStyle::SC_ScrollBarSubPage:
    case QStyle::SC_ScrollBarAddPage:
      if (mBackgroundClick == BackgroundClick::kPage) {
        const float amount = part == QStyle::SC_ScrollBarSubPage ? -mPageSize : mPageSize;
        capture = new RepeatCapture(*this, event, amount, true);
      } else {
        // Half the thumb's length as the grip centres it on the pointer: with a thumb of 20, a
        // press at 70 asks for a start at 60.
        capture = new DragCapture(*this, event, geometry.ThumbLength(mHorizontal) / 2.0F);
      }
      break;
    default: return false;
  }
  ui::UI_NodeManager::Get().BeginInputCapture(capture);
  return true;
}

bool UI_ScrollBar::UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) {
  using enum ui::KeyboardCode;
  if (target != this) return false;

  const float span = Span(mValue);
  // A key release is mapped to a code without a case of its own, so it goes to the base class and
  // does not step a second time.
  switch (event.IsKeyDown() ? event.code : kOther) {
    case kRight:
    case kDown: Step(mLineSize, event.modKeys); return true;
    case kLeft:
    case kUp: Step(-mLineSize, event.modKeys); return true;
    case kPageDown: Step(mPageSize, event.modKeys); return true;
    case kPageUp: Step(-mPageSize, event.modKeys); return true;
    case kHome: Step(mRange.first - mValue.first, event.modKeys); return true;
    // Home and End are given as distances, since Step takes a relative amount. For a range of 0 to
    // 100 and a value of 20 to 45, End moves by 100 - 25 - 20 = 55, to 75 to 100.
    case kEnd: Step(mRange.second - span - mValue.first, event.modKeys); return true;
    default: return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
}

UI_ScrollBar::Reading UI_ScrollBar::GetAccessibleReading() const {
  // The reading is the thumb's start, so its upper end is the last place the start can reach: 75
  // for a length of 25 in 0 to 100. It never falls below the start of the range.
  const float last = std::max(mRange.first, mRange.second - Span(mValue));
  return {mValue.first, mRange.first, last, mLineSize};
}

void UI_ScrollBar::SetAccessibleValue(double value) {
  // Turning the target into a distance gives it the same limits and the same single edit as a key
  // press.
  Step(static_cast<float>(value) - mValue.first, {});
}

}  // namespace qelui::controls
