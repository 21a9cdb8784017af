#include <qelui/ui/UI_DialogViewContainer.h>

#include <qelui/controls/UI_Button.h>

namespace qelui::ui {
namespace {

bool Press(const controls::UI_ControlViewSharedPtr& button) {
  if (!button || !button->UI_IsOnScreen()) return false;
  if (!button->IsDisabled()) button->Trigger(utility::GetCurrentModKeys());
  return true;
}

controls::UI_Button* FindDefaultButton(const UI_Container& container) {
  for (const UI_NodeSharedPtr& child : container.Children()) {
    if (!child->UI_IsShown()) continue;
    if (auto* button = dynamic_cast<controls::UI_Button*>(child.get())) {
      if (button->HasDefaultAppearance()) return button;
    } else if (const auto* inner = dynamic_cast<const UI_Container*>(child.get())) {
      if (auto* found = FindDefaultButton(*inner)) return found;
    }
  }
  return nullptr;
}

}  // namespace

bool UI_DialogViewContainer::PressOkButton() {
  return Press(mOkButton.Lock()) || Press(FindDefaultButton(*this));
}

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
