#pragma once

#include <qelui/controls/UI_Knob.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "angle_picker" and "knob": a dial for the number in a cell, with its label centred beside it. The
// cell is set when a drag finishes and at each step, not during a drag. The two widgets differ only
// as their DialKind says.
class UI_LumoAnglePickerAdapter : public UI_LumoValueAdapter<double> {
 public:
  struct DialKind {
    // Makes the control, or takes the host's node for the widget.
    qelui::controls::UI_AnglePickerSharedPtr (*make)(const DeclaredRequest& request);
    float initialSize;
    // Whether "increment", "cmd_increment" and "shift_increment" are read.
    bool readsIncrements;
    // Whether "width" and "height" enlarge the control beyond its measure.
    bool growsToRequestedSize;
  };

  explicit UI_LumoAnglePickerAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  // The dial keeps the size that it measured, and the label stands beside it.
  void place(const tamrel::place_data_t& place);

 protected:
  static const DialKind kAnglePicker;
  static const DialKind kKnob;

  UI_LumoAnglePickerAdapter(const DeclaredRequest& request, const DialKind& kind);

 private:
  template <typename Control>
  static qelui::controls::UI_AnglePickerSharedPtr Make(const DeclaredRequest& request) {
    return AdoptOrCreate<Control>(request);
  }

  // Ignores a range that lacks a bound. Takes the bounds in either order.
  void SetValueRange(const dictionary_t& range);

  void Show(const double& value) override { mAnglePicker->SetValue(value); }
  void ChangeNotifier(const qelui::controls::UI_InteractiveControlChangedMessage& message);

  const DialKind& mKind;
  qelui::controls::UI_AnglePickerSharedPtr mAnglePicker;
  float mSide;                 // Of the dial.
  qelui::PointF32 mFrameSize;  // As last measured.
};

// The knob keeps its range in the knob's own way.
class UI_LumoKnobAdapter final : public UI_LumoAnglePickerAdapter {
 public:
  explicit UI_LumoKnobAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();
};

}  // namespace qelvesklumo
