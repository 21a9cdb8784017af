#pragma once

#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "angle_altitude_picker": a dial that shows and sets an angle cell and, where "bind_altitude"
// names one, an altitude cell. It is disabled only while neither cell matters.
class UI_LumoAngleAltitudePickerAdapter : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoAngleAltitudePickerAdapter(const WidgetRequest& request);

  void measure(tamrel::extents_t& extents);
  void enable(bool enabled);

 private:
  void Show(const double& angle) override { mPicker->SetAngle(angle); }
  void UpdateEnabled();
  // Both cells get the dial's values at every step of an edit.
  void ChangeNotifier();

  controls::UI_AngleAltitudePickerSharedPtr mPicker;
  int mSide;
  bool mAngleEnabled = false;
  SecondCell<double> mAltitude;
};

WidgetNode QEL_AngleAltitudePickerAdapterFactory(const WidgetRequest& request);
ParameterList QEL_AngleAltitudePickerParameters();

}  // namespace qelvesklumo
