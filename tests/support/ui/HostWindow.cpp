/*
 * Sets up a real top-level widget with a view container inside it, and places nodes in that
 * container at a given or a measured frame. The container is hosted before the widget is shown,
 * and activation comes last since it needs a window.
 */
#include <tests/support/ui/HostWindow.h>

#include <qelui/ui/Layout.h>
#include <tests/support/ui/UserActions.h>

#include <QWidget>

namespace test_support {

using namespace qelui;

HostWindow::HostWindow(PointI32 size)
    : mWidget(std::make_unique<QWidget>()),
      mView(qelcore::utility::MakeRef<ui::OS_ViewContainer>()) {
  mWidget->setGeometry(50, 50, size.x, size.y);
  mView->UI_SetLocalRect({0, 0, size.x, size.y});
  mView->UI_Show(true);
  mView->UI_HostIn(mWidget.get());
  mWidget->show();
  Activate(*mWidget);
}

HostWindow::~HostWindow() = default;

// The container stays alive through its own reference, so View() still works, but Widget() must
// not be called any more.
void HostWindow::DestroyWidget() { mWidget.reset(); }

RectF32 HostWindow::MeasuredFrame(ui::UI_Node& node) {
  ui::LayoutExtents extents;
  node.DoMeasure(extents);
  // Only the size is measured; the origin is fixed at 10, 10.
  return ToFloat(RectI32{10, 10, extents.horizontal.length, extents.vertical.length});
}

void HostWindow::Adopt(const ui::UI_NodeSharedPtr& node, const RectF32& frame) {
  node->UI_SetLocalRectF(frame);
  node->UI_Show(true);
  mView->ChildPushBack(node);
}

}  // namespace test_support
