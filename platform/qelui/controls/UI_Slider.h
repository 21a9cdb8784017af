#pragma once

#include <qelui/controls/SliderScale.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/ui/AccessibleRange.h>

#include <utility>
#include <vector>

namespace qelui::controls {

// The axis of a slider, and the side to which its thumb points.
enum class SliderDirection {
  kPointsUp = 0,
  kPointsDown = 1,
  kHorizontal = 2,
  kPointsLeft = 3,
  kPointsRight = 4,
  kVertical = 5,
};

// A thumb on a track. The range runs from the left or the bottom; at first it is 0 to 100.
//
// A press brings the thumb to the pointer and begins an edit, each new value continues it, and the
// release finishes it, which also sends the change message. Escape brings back the value from
// before, in a last change, and cancels the edit. The arrow, page, Home and End keys, and the wheel
// while the slider has the focus, each make a whole edit if they change the value.
class UI_Slider : public UI_InteractiveControlView, public ui::AccessibleRange {
 public:
  explicit UI_Slider(SliderDirection direction = SliderDirection::kHorizontal);

  // Across the axis.
  static float GetDefaultSize();
  SliderDirection GetDirection() const { return mDirection; }
  bool IsHorizontal() const { return mDirection <= SliderDirection::kHorizontal; }
  // Along the axis; at first 100.
  void SetPreferredLength(float length) { mPreferredLength = length; }

  // A value outside the range is kept, and shown at the nearer end.
  virtual void SetValue(double value);
  double GetValue() const { return mValue; }
  virtual void SetRange(double minimum, double maximum);
  std::pair<double, double> GetRange() const { return {mScale.GetFirst(), mScale.GetLast()}; }
  void AddSliderSegment(NumberSegment segment);

  // The steps of the arrow keys and of the page keys. 0 is a hundredth and a tenth of the range.
  void SetLineSize(double size) { mLineSize = size; }
  double GetLineSize() const { return mLineSize; }
  void SetPageSize(double size) { mPageSize = size; }
  double GetPageSize() const { return mPageSize; }
  // Whether the user gets only whole numbers, and the ends of the range.
  void SetSnapToIntegralValues(bool snap) { mSnapsToIntegers = snap; }

  // The ticks stand at the values given. Without any, they mark the ends and the middle if there is
  // a centre tick, and otherwise divide the track evenly.
  void SetShowTicks(bool show);
  void SetTicks(std::vector<float> values);
  void SetCenterTick(bool centerTick);
  // Whether a dragged thumb that comes near a tick jumps to it.
  void SetSnapOnTicks(bool snap) { mSnapsOnTicks = snap; }

  // True from the message that begins a drag to the one that ends it.
  bool IsDragging() const { return mDragging; }

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  // That of a label whose middle is level with the track.
  std::optional<float> UI_GetBaseline(float height) const override;
  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 protected:
  // The part of the node that the track and the thumb take up: by default all of it.
  virtual RectF32 GetSliderArea() const { return UI_GetLocalRectF(/*inParent=*/false); }
  // Along the axis.
  virtual float GetThumbLength() const;
  // The coordinate along the axis of the thumb's middle at `value`.
  float GetPositionOf(double value) const;

 private:
  class DragCapture;

  float GetPositionAt(double fraction) const;
  double GetDraggedValue(float position) const;
  double Constrain(double value) const;
  std::vector<double> GetTickValues() const;
  double GetStep(double size, double shareOfRange) const;
  void Step(double amount, utility::ModKeys modKeys);
  void EditTo(double value, utility::ModKeys modKeys);

  void DrawTicks(paint::Painter& painter) const;
  void DrawPointer(paint::Painter& painter) const;

  Reading GetAccessibleReading() const override;
  void SetAccessibleValue(double value) override { EditTo(Constrain(value), {}); }

  SliderDirection mDirection;
  SliderScale mScale;
  std::vector<float> mTicks;
  double mValue = 0;
  double mLineSize = 1;
  double mPageSize = 10;
  float mPreferredLength = 100;
  bool mSnapsToIntegers = false;
  bool mSnapsOnTicks = false;
  bool mShowsTicks = false;
  bool mHasCenterTick = false;
  bool mDragging = false;
};

using UI_SliderSharedPtr = boost::intrusive_ptr<UI_Slider>;

}  // namespace qelui::controls
