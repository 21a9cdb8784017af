#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>

namespace qelui::controls {

// The tip of a brush, an ellipse that the user turns and flattens: its angle, in degrees from the
// right and counter-clockwise, and its roundness, in percent of its width.
//
// A drag of one of the two handles on the short axis changes the roundness; a drag anywhere else
// turns the tip towards the pointer, to multiples of 15 with Shift. Escape ends a drag with the
// values from before. While the control has the focus, Right and Left turn the tip by a degree, as
// the angle grows and falls, and Up and Down change the roundness by one, ten times that with
// Shift. Each edit is reported as a begin, continues and a finish.
class UI_BrushShape : public UI_InteractiveControlView {
 public:
  static constexpr double kMaxRoundness = 100;

  UI_BrushShape();

  // Kept as given, until Init or the user's next edit brings them into their ranges: the angle
  // into -180 to 180, the roundness into 0 to 100.
  void SetAngle(double angle);
  void SetRoundness(double roundness);
  double GetAngle() const { return mAngle; }
  double GetRoundness() const { return mRoundness; }
  void Init();

  // A frame around the control; at first there is one.
  void SetShowBorder(bool show) { Restyle(mShowBorder, show); }
  bool GetShowBorder() const { return mShowBorder; }

  // The ends of the short axis, in the control's coordinates.
  std::pair<PointF32, PointF32> GetRoundnessHandles() const;

  void UI_Draw(paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override;

 private:
  class DragCapture;

  PointF32 GetCentre() const;
  float GetRadius() const;
  static double NormalizeAngle(double angle);
  static double NormalizeRoundness(double roundness);
  void StepBy(double angle, double roundness, utility::ModKeys modKeys);

  double mAngle = 0;
  double mRoundness = kMaxRoundness;
  bool mShowBorder = true;
};

using UI_BrushShapeSharedPtr = boost::intrusive_ptr<UI_BrushShape>;

}  // namespace qelui::controls
