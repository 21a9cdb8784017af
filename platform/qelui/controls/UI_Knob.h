#pragma once

#include <qelui/controls/UI_AnglePicker.h>

namespace qelui::controls {

// A knob for a number in a range, at first 0 to 100, which it shows on an arc of 270 degrees that
// is open at the bottom; the origin turns the arc. With the counter-clockwise direction the least
// value is at the right end of the arc. A drag does not follow the pointer around: each pixel up or
// to the right turns the knob by a 200th of the range, and a press alone changes nothing. The keys
// and the field are those of UI_AnglePicker; a value beyond the range is shown at the nearer end.
class UI_Knob : public UI_AnglePicker {
 public:
  UI_Knob();

  void SetMinValue(double minimum) { SetValueRange(minimum, GetMaxValue()); }
  void SetMaxValue(double maximum) { SetValueRange(GetMinValue(), maximum); }

 protected:
  double GetDirectionOf(double value) const override;
  double GetDraggedValue(PointF32 point, PointF32 press, double valueAtPress) const override;
  double Constrain(double value) const override;
  void DrawDial(QPainter& painter, const RectF32& dial) const override;
  std::u16string_view GetEditBoxUnit() const override { return {}; }

 private:
  // Of the value in the range, limited to 0..1; NaN where there is no such share.
  double GetShareOf(double value) const;
};

using UI_KnobSharedPtr = boost::intrusive_ptr<UI_Knob>;

}  // namespace qelui::controls
