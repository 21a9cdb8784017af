/*
 * Shows the popup's content in a window of its own and leads the ways of closing it into Close.
 * SetContent installs the content and subscribes to its controls; ShowPopupWindow then places,
 * shows and activates the window. From there, mouse, keyboard, activation and control events close
 * it with a commit or a cancel. Close passes the outcome to the owner, which is held weakly
 * because the owner itself holds the window.
 */
#include <qelvesklumo/controls/UI_PopupWindowWindow.h>

#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Painter.h>
#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PopupWindow.h>

#include <utility>

namespace qelvesklumo::controls {

using namespace qelui::ui;

UI_PopupWindowWindow::UI_PopupWindowWindow(UI_PopupWindow& owner)
    : OS_PopupWindow(owner.UI_GetDrawSupplier(), &owner), mOwner(&owner) {
  UI_SetNodeID("UI_PopupWindowWindow");
}

void UI_PopupWindowWindow::SetContent(UI_SubViewSharedPtr content) {
  DeleteChildren();
  mControlChanges.clear();
  mContent = std::move(content);
  if (!mContent) return;
  ChildPushBack(mContent);
  mContent->UI_Show(true);
  ConnectControlChanges(*mContent);
}

// Only nodes below the given one are examined, and the search stops at a control, so parts nested
// in a control get no subscription of their own. The callback holds the window weakly: a control
// that outlives it changes without effect.
void UI_PopupWindowWindow::ConnectControlChanges(UI_Node& node) {
  auto* container = dynamic_cast<UI_Container*>(&node);
  for (std::size_t child = 0; container && child < container->ChildCount(); ++child) {
    UI_Node& next = *container->ChildGet(child);
    if (auto* control = dynamic_cast<qelui::controls::UI_ControlView*>(&next)) {
      const qelcore::utility::WeakPtr<UI_PopupWindowWindow> window(this);
      mControlChanges.emplace_back(control->NotifyWhenChanged([window](auto&&...) {
        if (const auto alive = window.Lock()) alive->ControlChanged();
      }));
    } else {
      ConnectControlChanges(next);
    }
  }
}

void UI_PopupWindowWindow::ShowPopupWindow(const qelui::RectI32& frame) {
  // A window that the monitor cuts shows part of the content, which keeps its size.
  UI_SetGlobalStructureRect(frame);
  // Showing and activating can bring activation changes of their own; while the flag is set, a
  // deactivation does not close the window that is just opening.
  mOpening = true;
  if (mContent) mContent->UI_Show(true);
  UI_Show(true);
  UI_Activate();
  if (mContent) mContent->UI_GainKeyboardFocus(FocusReason::kProgram);
  mOpening = false;
}

// The owner's listeners hear the end of the change while the window still shows.
void UI_PopupWindowWindow::Close(bool cancel) {
  // Telling the owner may drop the last other reference, and the window is still used afterwards.
  const auto self = UI_Retain();
  // Edits are committed before the owner finishes its interactive change, so that they still
  // belong to it.
  if (!cancel) UI_CommitEdit();
  if (const auto owner = mOwner.Lock()) owner->ClosePopup(cancel);
  UI_Show(false);
}

void UI_PopupWindowWindow::ControlChanged() {
  // A change that arrives while the window is hidden closes nothing.
  if (UI_IsShown()) Close(/*cancel=*/false);
}

void UI_PopupWindowWindow::UI_ActivationChanged(Activation activation) {
  if (activation == Activation::kDeactivated && !mOpening && UI_IsShown()) Close(false);
}

bool UI_PopupWindowWindow::UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (!UI_IsShown() || UI_ContainsOrOwns(target)) return false;
  // A release goes to the node that was pressed, wherever the pointer is by then.
  const UI_PopupWindow* owner = mOwner.Get();
  const bool overOwner =
      owner && owner->UI_LocalToGlobalF(owner->UI_GetLocalRectF(/*inParent=*/false))
                   .Contains(event.globalPosition);
  // The click that opens the window ends with a release over the owner, which must leave it open;
  // a press dragged off the owner and released elsewhere outside closes it. A press or a wheel
  // turn outside closes it even over the owner.
  const bool closes = event.IsAction(PointerAction::kPress) ||
                      event.IsAction(PointerAction::kWheel) ||
                      (event.IsAction(PointerAction::kRelease) && !overOwner);
  if (closes) Close(/*cancel=*/false);
  return closes;
}

bool UI_PopupWindowWindow::UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (target != this) return OS_PopupWindow::UI_DoMouseEvent(target, event);
  if (!event.IsAction(PointerAction::kPress) && !event.IsAction(PointerAction::kRelease)) {
    return false;
  }
  Close(/*cancel=*/false);
  return true;
}

bool UI_PopupWindowWindow::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) {
  if (const PopupClosing closing = GetPopupClosing(event); closing != PopupClosing::kNone) {
    Close(/*cancel=*/closing == PopupClosing::kCancel);
    return true;
  }
  return OS_PopupWindow::UI_DoKeyboardEvent(target, event);
}

void UI_PopupWindowWindow::UI_Draw(qelui::paint::Painter* painter) const {
  const qelui::RectF32 area = UI_GetLocalRectF(/*inParent=*/false);
  painter->GetSurface().FillRect(area, GetColor(ColorID::kContentBackground));
  painter->GetSurface().StrokeRect(area, GetColor(ColorID::kPlainLine));
}

}  // namespace qelvesklumo::controls
