#pragma once

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/AccessibleRange.h>

namespace qelvesklumo::controls {

// A dial on which the user picks a direction, an angle in degrees, and optionally an altitude: 90
// at the centre of the dial and 0 at its rim.
//
// A press of the primary button puts the needle under the pointer and begins an edit, which the
// drag continues and the release finishes. Shift snaps the angle to multiples of 15. The wheel, and
// the arrow keys while the dial has the focus, turn it by a degree, or to the next multiple of 15
// with Shift; with the altitude shown, Up and Down change that instead. What the program sets is
// kept as it is given; input brings the angle back into the range around the median. Assistive
// tools read and set the angle.
class UI_AngleAltitudePicker : public qelui::controls::UI_InteractiveControlView,
                               public qelui::ui::AccessibleRange {
 public:
  // Where the angle of the range median points.
  enum MedianLocation { kLeft = 0, kDown = 1, kRight = 2, kUp = 3 };

  UI_AngleAltitudePicker();

  void SetAngle(double angle);
  void SetAltitude(double altitude);
  void SetRangeMedian(int median);
  // Counts quarter turns, so that 4 acts as 0.
  void SetRangeMedianLocation(int location);
  // 0: angles grow clockwise; any other value: counter-clockwise.
  void SetRotationDirection(int direction);
  // The needle shows an axis, of period 180, unless the altitude is shown.
  void SetSymmetric(bool symmetric);
  void SetAltitudeEnabled(bool enabled);

  double GetAngle() const { return mAngle; }
  double GetAltitude() const { return mAltitude; }

  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const qelui::ui::KeyboardEvent& event) override;

 private:
  class AngleAltitudePickerCapture;

  struct DialGeometry {
    qelui::PointF32 centre;
    float radius;
  };

  DialGeometry GetDialGeometry() const;
  // Half the width of the angle range.
  double GetHalfRange() const;
  // Into [median - half range, median + half range); an angle that is not finite becomes the
  // median.
  double Wrap(double angle) const;

  Reading GetAccessibleReading() const override;
  void SetAccessibleValue(double value) override;

  void UpdateFromPoint(qelui::PointF32 point, qelui::utility::ModKeys modKeys);
  void StepAngle(qelui::utility::ModKeys modKeys, float delta);
  void StepAltitude(double delta);

  double mAngle = 0;
  double mAltitude = 0;
  int mRangeMedian = 0;
  int mRangeMedianLocation = kRight;
  int mRotationDirection = 1;
  bool mSymmetric = false;
  bool mAltitudeEnabled = false;
  int mSnapStep = 15;
};

using UI_AngleAltitudePickerSharedPtr = boost::intrusive_ptr<UI_AngleAltitudePicker>;

}  // namespace qelvesklumo::controls

// The colours of a dial in a skin set. Without one, it draws with the theme's plain line and face.
template <>
class qelui::skins::core::SkinInterface<qelvesklumo::controls::UI_AngleAltitudePicker>
    : public SkinBase {
 public:
  enum Part { kLine = 1, kFace = 2, kFaceBottom = 3 };

  virtual paint::ColorRGBA GetColor(Part part, const ui::ThemeClient& theme) const = 0;
};
