#include <qelui/ui/UI_DialogViewContainer.h>

namespace qelui::ui {
namespace {

bool Press(const controls::UI_ControlViewSharedPtr& button) {
  if (!button || !button->UI_IsOnScreen()) return false;
  if (!button->IsDisabled()) button->Trigger(utility::GetCurrentModKeys());
  return true;
}

}  // namespace

bool UI_DialogViewContainer::PressOkButton() { return Press(mOkButton.Lock()); }

bool UI_DialogViewContainer::PressCancelButton() { return Press(mCancelButton.Lock()); }

DialogResponse UI_DialogViewContainer::RunPostCloseCallback(Response response) const {
  const PostCloseCallback callback = mPostClose;
  Response changed = response;
  return callback && callback(changed) ? changed : response;
}

bool UI_DialogViewContainer::UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) {
  if (!UI_GetParentNode() && event.IsKeyDown() && !event.IsRepeat()) {
    if (event.IsReturnOrEnter() && PressOkButton()) return true;
    if (event.GetKeyCode() == KeyboardCode::kEscape && PressCancelButton()) return true;
  }
  return OS_ViewContainer::UI_DoKeyboardEvent(target, event);
}

}  // namespace qelui::ui
