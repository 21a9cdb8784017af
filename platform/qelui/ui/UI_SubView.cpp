/*
 * Moves and stretches the children of a resized panel as their bindings say. Setting a child's
 * frame resizes that child in turn, so the change passes down through nested panels.
 */
#include <qelui/ui/UI_SubView.h>

namespace qelui::ui {
namespace {

struct AxisBinding {
  bool leading;
  bool trailing;
  bool centered;
};

// Adjusts one axis of a frame to a parent that has grown by `growth`.
void Follow(AxisBinding binding, float growth, float& position, float& length) {
  // If the parent grows from 100 to 140, a child at 10 with length 30 gets length 70 when bound to
  // both edges, position 50 when bound to the trailing one, and position 30 when centered.
  // Otherwise it stays.
  if (binding.leading && binding.trailing) {
    length += growth;
  } else if (binding.trailing) {
    position += growth;
  } else if (binding.centered) {
    position += growth / 2;
  }
}

}  // namespace

void UI_SubView::FrameResized(PointF32 oldSize) {
  if (!mLayoutsChildren) return;
  const PointF32 growth = UI_GetLocalRectF(/*inParent=*/false).Size() - oldSize;
  for (const auto& child : ChildList(Children())) {
    auto* view = dynamic_cast<UI_SubView*>(child.get());
    if (!view || view->mLayoutBinding.IsEmpty()) continue;
    const LayoutBinding binding = view->mLayoutBinding;
    RectF32 frame = view->UI_GetLocalRectF(/*inParent=*/true);
    Follow({binding.Test(kBindLeft), binding.Test(kBindRight), binding.Test(kCenterHorizontal)},
           growth.x, frame.x, frame.width);
    Follow({binding.Test(kBindTop), binding.Test(kBindBottom), binding.Test(kCenterVertical)},
           growth.y, frame.y, frame.height);
    view->UI_SetLocalRectF(frame);
  }
}

}  // namespace qelui::ui
