#include <qelui/ui/UI_Dialog.h>

namespace qelui::ui {

UI_Dialog::UI_Dialog(const DialogOptions& options)
    : OS_Dialog(options), mViewContainer(qelcore::utility::MakeRef<UI_DialogViewContainer>()) {
  mViewContainer->UI_SetLocalRectF(UI_GetLocalRectF(/*inParent=*/false));
  mViewContainer->UI_Show(true);
  ChildPushBack(mViewContainer);
}

bool UI_Dialog::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) {
  const bool isEscape = event.GetKeyCode() == KeyboardCode::kEscape;
  if (!event.IsKeyDown() || !(isEscape || event.IsReturnOrEnter())) {
    return OS_Dialog::UI_DoKeyboardEvent(target, event);
  }
  if (event.IsRepeat()) return true;
  if (isEscape) {
    OnEscapeKey();
  } else {
    OnReturnKey();
  }
  return true;
}

void UI_Dialog::OnReturnKey() { mViewContainer->PressOkButton(); }

void UI_Dialog::OnEscapeKey() {
  if (!mViewContainer->PressCancelButton()) DefaultCloseCancel();
}

void UI_Dialog::UI_SizeChanged(const RectF32& area) { mViewContainer->UI_SetLocalRectF(area); }

DialogResponse UI_Dialog::Closed(DialogResponse response) {
  return mViewContainer->RunPostCloseCallback(response);
}

}  // namespace qelui::ui
