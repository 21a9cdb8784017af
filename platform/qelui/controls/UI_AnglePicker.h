#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/ui/AccessibleRange.h>

class QPainter;

namespace qelui::controls {

class UI_NumberEdit;

// A dial that shows an angle in degrees, with an optional field for typing it. A press on the dial
// points it at the pointer, a drag follows the pointer around, and the release finishes the edit,
// which also sends the change message; Escape brings back the angle from before, in a last
// continue, and cancels the edit. The arrow keys, and the wheel while the dial has the focus, step
// the angle by the increment, or with Command held by the command increment, or with Shift by the
// shift increment; each step is a whole edit. A typed number is a whole edit too.
//
// The range is at first -180 to 180. An angle that the pointer gives is taken within the range by
// whole turns where it fits, and is otherwise limited to it; what the program sets is kept as set.
class UI_AnglePicker : public UI_InteractiveControlView, public ui::AccessibleRange {
 public:
  UI_AnglePicker();
  ~UI_AnglePicker() override;

  virtual void SetValue(double value);
  double GetValue() const { return mValue; }
  void SetValueRange(double minimum, double maximum);
  double GetMinValue() const { return mMinimum; }
  double GetMaxValue() const { return mMaximum; }

  // True: the value grows counter-clockwise. At first true.
  void SetRotationDirection(bool counterClockwise);
  // The direction, in degrees counter-clockwise from the right, at which the value 0 points. Whole
  // turns count for nothing, and a number that is not finite for 0.
  void SetOrigin(double degrees);
  void SetIncrement(double increment) { mIncrement = increment; }
  void SetCmdModifierIncrement(double increment) { mCmdIncrement = increment; }
  void SetShiftModifierIncrement(double increment) { mShiftIncrement = increment; }
  double GetStep(utility::ModKeys modKeys) const;

  // Shows the field for the number: beside the dial, or with `below` under it.
  void ShowEditBox(bool below);
  bool IsEditBoxShown() const { return mEditBox != nullptr; }
  UI_NumberEdit* GetEditBox() const { return mEditBox.get(); }

  // Widens `width`, the side of the dial, by the field beside it.
  void Measure(int& width) const;
  // The least height of the control, for its field; 0 without one.
  float GetEditBoxHeight() const;

  PointF32 UI_GetPreferredSize(const paint::SupplierInterface* supplier = nullptr) const override;
  // That of a label whose middle is level with the middle of the dial.
  std::optional<float> UI_GetBaseline(float height) const override;
  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;
  void SetDisabled(bool disabled) override;

 protected:
  // The square in which the dial is drawn.
  RectF32 GetDialArea() const;
  // The direction, in degrees counter-clockwise from the right, at which `value` points; NaN for
  // no direction.
  virtual double GetDirectionOf(double value) const;
  // The value that a drag to `point` gives, `press` having been at `from`.
  virtual double GetDraggedValue(PointF32 point, PointF32 press, double valueAtPress) const;
  // A value that the user entered, brought into the range.
  virtual double Constrain(double value) const;
  virtual void DrawDial(QPainter& painter, const RectF32& dial) const;
  // What follows the number in the field: a degree sign.
  virtual std::u16string_view GetEditBoxUnit() const { return u"\u00B0"; }

  double GetDirectionAt(PointF32 point) const;
  bool IsCounterClockwise() const { return mCounterClockwise; }
  double GetOrigin() const { return mOrigin; }

  void UI_SizeChanged(const RectF32& area) override;

 private:
  class DragCapture;

  void Step(double steps, utility::ModKeys modKeys);
  void EditTo(double value, utility::ModKeys modKeys);
  void PlaceEditBox();
  void EditBoxChanged();
  void ShowInEditBox();

  Reading GetAccessibleReading() const override;
  void SetAccessibleValue(double value) override { EditTo(Constrain(value), {}); }

  double mValue = 0;
  double mMinimum = -180;
  double mMaximum = 180;
  double mOrigin = 0;
  double mIncrement = 1;
  double mCmdIncrement = 0.1;
  double mShiftIncrement = 15;
  bool mCounterClockwise = true;
  bool mEditBoxBelow = false;
  bool mDragging = false;
  boost::intrusive_ptr<UI_NumberEdit> mEditBox;
};

using UI_AnglePickerSharedPtr = boost::intrusive_ptr<UI_AnglePicker>;

}  // namespace qelui::controls
