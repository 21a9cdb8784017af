#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_IndicatorButton.h>

namespace qelui::controls {

using CheckboxValue = ButtonValue;

// A check box, or a switch. An unknown value looks like the mixed one; a click turns it on.
class QELVESKLUMO_API UI_Checkbox : public UI_IndicatorButton {
 public:
  UI_Checkbox();

  // Whether clicks go from on to mixed, and only then to off. The program may always set mixed.
  void SetIsTriState(bool triState) { mTriState = triState; }

  // Whether it looks like a switch.
  void SetIsOnOffToggle(bool isSwitch) { Restyle(mIsSwitch, isSwitch); }
  bool GetIsOnOffToggle() const { return mIsSwitch; }

  // The width of the room for the indicator; for a box, also its height.
  static float GetDefaultCheckSize(bool isSwitch, SizeVariation size);
  // The indent that lines a control up with the text of a check box above it.
  static float GetDefaultChildIndent();

 protected:
  ButtonValue GetNextValue() const override;
  void ShowValueOnPeer() override;
  PointF32 GetIndicatorRoom() const override;
  void DrawIndicator(const QStyleOptionButton& option, paint::Painter& painter) const override;

 private:
  bool mTriState = false;
  bool mIsSwitch = false;
};

}  // namespace qelui::controls
