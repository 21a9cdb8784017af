/*
 * Widens its frame as children are added and, if asked, strokes an outline around it.
 */
#include <qelui/controls/UI_ButtonGroup.h>

#include <qelui/paint/Painter.h>

#include <algorithm>

namespace qelui::controls {

UI_ButtonGroup::UI_ButtonGroup(float childWidth, float childHeight, bool showBorder)
    : mChildSize{childWidth, childHeight}, mShowBorder(showBorder) {
  UI_SetAccessibleRole(ui::AccessibleRole::kGrouping);
}

void UI_ButtonGroup::ChildPushBack(ui::UI_NodeSharedPtr child) {
  UI_ControlView::ChildPushBack(std::move(child));
  RectF32 frame = UI_GetLocalRectF(/*inParent=*/true);
  // The base has already added the child, so the count includes it. The frame never shrinks here:
  // with cells 20 wide, a third child needs 60, and a frame of 80 stays at 80.
  frame.width = std::max(frame.width, static_cast<float>(ChildCount()) * mChildSize.x);
  frame.height = std::max(frame.height, mChildSize.y);
  UI_SetLocalRectF(frame);
}

void UI_ButtonGroup::UI_Draw(paint::Painter* painter) const {
  if (!mShowBorder) return;
  painter->GetSurface().StrokeRect(UI_GetLocalRectF(/*inParent=*/false),
                                   GetColor(ui::ColorID::kBorder));
}

}  // namespace qelui::controls
