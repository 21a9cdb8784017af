#pragma once

#include <qelui/controls/UI_BrushShape.h>
#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoValueAdapter.h>

namespace qelvesklumo {

// "brush_shape": the tip of a brush, whose angle it shows and sets in the cell of "bind_angle" (or
// of "bind_view" and "bind_controller"), and whose roundness in the cell of "bind_roundness", which
// every such widget needs. Only a value that the user changed is sent; the control is disabled only
// while neither cell matters.
class UI_LumoBrushShapeAdapter : public UI_LumoValueAdapter<double> {
 public:
  explicit UI_LumoBrushShapeAdapter(const WidgetRequest& request);

  void measure(tamrel::extents_t& extents);
  void enable(bool enabled);

 private:
  void Show(const double& angle) override { mBrushShape->SetAngle(angle); }
  void UpdateEnabled();
  void ChangeNotifier();

  qelui::controls::UI_BrushShapeSharedPtr mBrushShape;
  qelui::PointF32 mSize;
  SecondCell<double> mRoundness{qelui::controls::UI_BrushShape::kMaxRoundness};
  bool mAngleEnabled = false;
};

WidgetNode QEL_BrushShapeAdapterFactory(const WidgetRequest& request);
ParameterList QEL_BrushShapeParameters();

}  // namespace qelvesklumo
