#include <qelvesklumo/view/DialogQELLumoRoot.h>

#include <qelui/ui/UI_NodeManager.h>

#include <utility>

namespace qelvesklumo {

DialogQELLumoRoot::DialogQELLumoRoot(UI_LumoDialog& dialog, std::string name,
                                     const FactoryToken& token)
    : UI_QELLumoRoot(std::move(name), token), mDialog(&dialog) {}

void DialogQELLumoRoot::Show() {
  if (const auto dialog = GetDialog()) {
    qelui::ui::UI_NodeManager::Get().PushModalWindow(dialog.get());
    dialog->RunModal();
  }
}

// A dialog is a window of its own, and so takes its initial focus however it is hosted.
void DialogQELLumoRoot::SetInitialFocus() {
  if (const auto dialog = GetDialog()) {
    qelui::ui::UI_NodeManager::Get().PushModalWindow(dialog.get());
  }
  FocusInitialNode();
}

// Hiding also ends a modal run, which no button of the view could do any more.
void DialogQELLumoRoot::ViewReleased() {
  if (const auto dialog = GetDialog()) dialog->UI_Show(false);
}

}  // namespace qelvesklumo
