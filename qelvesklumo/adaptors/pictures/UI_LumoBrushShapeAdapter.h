#pragma once

#include <qelui/controls/UI_BrushShape.h>
#include <qelvesklumo/adaptors/pictures/SecondCell.h>
#include <qelvesklumo/view/widget/Parameter.h>

namespace qelvesklumo {

// "brush_shape": the tip of a brush, whose angle it shows and sets in the cell of "bind_angle" (or
// of "bind_view" and "bind_controller"), and whose roundness in the cell of "bind_roundness", which
// every such widget needs. Only a value that the user changed is sent.
class UI_LumoBrushShapeAdapter final
    : public UI_LumoTwoCellDialAdapter<qelui::controls::UI_BrushShape> {
 public:
  explicit UI_LumoBrushShapeAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

 private:
  void Show(const double& angle) override { mControl->SetAngle(angle); }
  void ChangeNotifier() override;
};

}  // namespace qelvesklumo
