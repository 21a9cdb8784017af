/*
 * Holds the content of the popup, places it under its button and decides when it goes away.
 * ShowPopupWindow needs content from Reroot and a button that still exists. The mouse filter,
 * Escape, the close box and deactivation lead through Dismiss, which hides the window and tells
 * the button. The button is held only weakly, so the code checks for it before use.
 */
#include <qelvesklumo/controls/UI_FlyoutSubViewWindow.h>

#include <qelcore/debug/Assert.h>
#include <qelui/paint/Painter.h>
#include <qelvesklumo/controls/UI_FlyoutSubView.h>

#include <utility>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::ui;
using qelcore::geom::RoundToPixels;
using qelcore::geom::ToPixels;
using qelui::RectF32;

RectF32 GetGlobalFrame(const UI_Node& node) {
  return node.UI_LocalToGlobalF(node.UI_GetLocalRectF(/*inParent=*/false));
}

qelui::RectI32 CenterBelow(const RectF32& anchor, qelui::PointF32 size) {
  // With an anchor at (100, 40) of 19 by 20 and a size of 119 by 80, the left edge is 100 - 50 =
  // 50 and the top 40 + 20 = 60. Wider content thus reaches out equally on both sides.
  return {RoundToPixels(anchor.x) + ToPixels((anchor.width - size.x) / 2),
          RoundToPixels(anchor.y) + ToPixels(anchor.height), RoundToPixels(size.x),
          RoundToPixels(size.y)};
}

}  // namespace

UI_FlyoutSubViewWindow::UI_FlyoutSubViewWindow(UI_FlyoutSubView& button)
    : OS_PopupWindow(button.UI_GetDrawSupplier(), &button),
      mButton(&button),
      mWantsFocus(button.UI_WantsKeyboardFocus()) {
  UI_SetNodeID("UI_FlyoutSubViewWindow");
}

void UI_FlyoutSubViewWindow::Reroot(UI_SubViewSharedPtr root) {
  QEL_ASSERT(root);
  // A null root leaves the earlier content in place, as the children are deleted only after this
  // check.
  if (!root) return;
  DeleteChildren();
  ChildPushBack(root);
  root->UI_SetLocalRectF(root->UI_GetLocalRectF(/*inParent=*/false));
  root->UI_Show(true);
}

void UI_FlyoutSubViewWindow::ShowPopupWindow(bool closesOnEscape) {
  const auto button = mButton.Lock();
  const UI_NodeSharedPtr firstChild = ChildGet(0);
  QEL_ASSERT(firstChild);
  if (!button || !firstChild) return;

  mClosesOnEscape = closesOnEscape;
  UI_SetGlobalStructureRect(CenterBelow(GetGlobalFrame(*button),
                                        firstChild->UI_GetLocalRectF(/*inParent=*/false).Size()));

  // A deactivation reported while the window is being shown, activated and given the focus must
  // not dismiss it; UI_ActivationChanged checks this flag for that.
  mOpening = true;
  UI_Show(true);
  UI_Activate();
  if (mWantsFocus) firstChild->UI_GainKeyboardFocus(FocusReason::kProgram);
  mOpening = false;
}

void UI_FlyoutSubViewWindow::Dismiss() {
  // The edit is committed before the window is hidden, and the button is told last, when its
  // IsOpen is already false.
  UI_CommitEdit();
  UI_Show(false);
  if (const auto button = mButton.Lock()) button->PopupWindowClosed();
}

void UI_FlyoutSubViewWindow::UI_ActivationChanged(Activation activation) {
  if (activation == Activation::kDeactivated && !mOpening) Dismiss();
}

bool UI_FlyoutSubViewWindow::UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (!UI_IsShown() || UI_ContainsOrOwns(target)) return false;

  // A release goes to the node that was pressed, wherever the pointer is by then.
  const bool dismisses =
      event.IsAction(PointerAction::kPress) || event.IsAction(PointerAction::kWheel) ||
      (event.IsAction(PointerAction::kRelease) && !IsOverButtonOrWindow(event.globalPosition));
  // A press on the button while the window is open ends here too: it closes the window and, being
  // consumed, does not reach the button to open it again.
  if (dismisses) Dismiss();
  return dismisses;
}

bool UI_FlyoutSubViewWindow::IsOverButtonOrWindow(qelui::PointF32 globalPosition) const {
  const UI_FlyoutSubView* button = mButton.Get();
  return GetGlobalFrame(*this).Contains(globalPosition) ||
         (button && GetGlobalFrame(*button).Contains(globalPosition));
}

bool UI_FlyoutSubViewWindow::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) {
  if (!mClosesOnEscape || !event.IsKeyDown() || event.code != KeyboardCode::kEscape) {
    return OS_PopupWindow::UI_DoKeyboardEvent(target, event);
  }
  Dismiss();
  return true;
}

void UI_FlyoutSubViewWindow::UI_Draw(qelui::paint::Painter* painter) const {
  const RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  const qelui::paint::SurfaceStateScope saved(painter->GetSurface());
  if (const auto* skin = UI_GetCurrentSkinSet().GetSkin<UI_FlyoutSubView>()) {
    skin->DrawBackground(*painter, *this, area);
    return;
  }
  painter->GetSurface().FillRect(area, GetColor(ColorID::kContentBackground));
  painter->GetSurface().StrokeRect(area, GetColor(ColorID::kPlainLine));
}

}  // namespace qelvesklumo::controls
