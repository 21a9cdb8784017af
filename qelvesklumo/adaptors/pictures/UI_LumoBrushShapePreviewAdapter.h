#pragma once

#include <qelui/controls/UI_BrushShapePreview.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/view/widget/UI_LumoNodeAdapterBase.h>

namespace qelvesklumo {

// "brush_shape_preview": shows a brush tip, whose angle comes from the cell of "angle". Each of its
// other properties is a constant, or the name of a cell of the property model that it follows.
class UI_LumoBrushShapePreviewAdapter : public UI_LumoNodeAdapterBase {
 public:
  using model_type = double;

  explicit UI_LumoBrushShapePreviewAdapter(const DeclaredRequest& request);
  static const WidgetDeclaration& Declaration();

  void measure(tamrel::extents_t& extents);
  void display(const double& angle) { mBrushShapePreview->SetAngle(angle); }

 private:
  void FollowProperties(const DeclaredRequest& request);

  qelui::controls::UI_BrushShapePreviewSharedPtr mBrushShapePreview;
};

}  // namespace qelvesklumo
