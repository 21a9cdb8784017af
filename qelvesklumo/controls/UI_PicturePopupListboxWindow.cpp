#include <qelvesklumo/controls/UI_PicturePopupListboxWindow.h>

#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PicturePopupListBox.h>

#include <utility>

namespace qelvesklumo::controls {

using namespace qelui::ui;

UI_PicturePopupListboxWindow::UI_PicturePopupListboxWindow(
    UI_PicturePopupListBox& owner, qelui::controls::UI_ListBoxSharedPtr listBox)
    : OS_PopupWindow(owner.UI_GetDrawSupplier(), &owner),
      mOwner(&owner),
      mListBox(std::move(listBox)) {
  UI_SetNodeID("UI_PicturePopupListboxWindow");
  ChildPushBack(mListBox);
}

void UI_PicturePopupListboxWindow::ShowList(const qelui::RectI32& frame) {
  UI_SetGlobalStructureRect(frame);
  mListBox->UI_SetLocalRectF(
      {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)});
  mOpening = true;
  mListBox->UI_Show(true);
  UI_Show(true);
  UI_Activate();
  mListBox->UI_GainKeyboardFocus(FocusReason::kProgram);
  mOpening = false;
}

// The owner's listeners hear the end of the change while the list still shows.
void UI_PicturePopupListboxWindow::Close(bool cancel) {
  const auto self = UI_Retain();
  if (const auto owner = mOwner.Lock()) owner->ListClosed(cancel);
  UI_Show(false);
}

void UI_PicturePopupListboxWindow::UI_ActivationChanged(Activation activation) {
  if (activation == Activation::kDeactivated && !mOpening && UI_IsShown()) Close(/*cancel=*/false);
}

bool UI_PicturePopupListboxWindow::UI_DoPreMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (!UI_IsShown() || UI_ContainsOrOwns(target)) return false;
  // The release of the press that opened the list goes to the control.
  if (!event.IsAction(PointerAction::kPress) && !event.IsAction(PointerAction::kWheel)) {
    return false;
  }
  // The row browsed to is taken. A press on the control only closes the list; any other still
  // reaches what it pressed.
  Close(/*cancel=*/false);
  const UI_PicturePopupListBox* owner = mOwner.Get();
  return owner && event.IsAction(PointerAction::kPress) &&
         owner->UI_LocalToGlobalF(owner->UI_GetLocalRectF(/*inParent=*/false))
             .Contains(event.globalPosition);
}

// A click on a row has selected it by the time it is released there; a release elsewhere, as on
// the scroll bar, leaves the list open.
bool UI_PicturePopupListboxWindow::UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) {
  if (!UI_IsShown() || !event.IsAction(PointerAction::kRelease)) {
    return OS_PopupWindow::UI_DoMouseEvent(target, event);
  }
  const qelui::PointF32 point = mListBox->UI_GlobalToLocalF(event.globalPosition);
  const std::size_t row = mListBox->GetItemAt(point);
  if (row >= mListBox->GetItemCount() || !mListBox->GetItemRect(row).Contains(point)) return false;
  Close(/*cancel=*/false);
  return true;
}

bool UI_PicturePopupListboxWindow::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) {
  if (const PopupClosing closing = GetPopupClosing(event); closing != PopupClosing::kNone) {
    Close(/*cancel=*/closing == PopupClosing::kCancel);
    return true;
  }
  return OS_PopupWindow::UI_DoKeyboardEvent(target, event);
}

}  // namespace qelvesklumo::controls
