#pragma once

#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A panel for buttons that belong together, with an outline if it is asked for one.
class UI_ButtonGroup : public UI_ControlView {
 public:
  // As children are added, the frame grows to hold a row of cells of that size, one for each.
  UI_ButtonGroup(float childWidth, float childHeight, bool showBorder);

  void ChildPushBack(ui::UI_NodeSharedPtr child) override;
  void UI_Draw(paint::Painter* painter) const override;

 private:
  PointF32 mChildSize;
  bool mShowBorder;
};

}  // namespace qelui::controls
