#pragma once

#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/controls/UI_AngleAltitudePicker.h>
#include <qelvesklumo/view/widget/Parameter.h>

namespace qelvesklumo {

// "angle_altitude_picker": a dial that shows and sets an angle cell and, where "bind_altitude"
// names one, an altitude cell. Both get the dial's values at every step of an edit.
class UI_LumoAngleAltitudePickerAdapter final
    : public UI_LumoTwoCellDialAdapter<controls::UI_AngleAltitudePicker> {
 public:
  explicit UI_LumoAngleAltitudePickerAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

 private:
  void Show(const double& angle) override { mControl->SetAngle(angle); }
  void ChangeNotifier() override;
};

}  // namespace qelvesklumo
