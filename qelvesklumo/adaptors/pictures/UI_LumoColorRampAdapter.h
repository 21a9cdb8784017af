#pragma once

#include <qelui/controls/UI_ColorRamp.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "color_ramp": a number cell on a slider whose track is a strip of colours, the picture that the
// colour management makes of the value of the cell "ramp". The cell follows the thumb as it is
// dragged. The range comes from "format" or from the cell of "min_max_filter".
class UI_LumoColorRampAdapter final : public UI_LumoValueAdapter<double> {
 public:
  // Throws bad_cast if the "interval_count" of "format" is no number.
  explicit UI_LumoColorRampAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);

 private:
  void Show(const double& value) override { mColorRamp->SetValue(value); }
  void ApplyFormat(const ParsedParameters& params);
  // Throws bad_cast unless `filter` is a dictionary; ignores one that lacks a bound.
  void SetMinMax(const any_regular_t& filter);
  void ChangeNotifier();

  qelui::controls::UI_ColorRampSharedPtr mColorRamp;
  float mThickness;
  float mMinLength;
};

}  // namespace qelvesklumo
