#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/ui/DialogResponse.h>
#include <qelui/ui/OS_ViewContainer.h>

#include <functional>

namespace qelui::ui {

// The content of a dialog, which knows the buttons that Return and Escape stand for. In a host's
// widget, without a dialog around it, it answers those keys itself.
class QELVESKLUMO_API UI_DialogViewContainer : public OS_ViewContainer {
 public:
  using Response = DialogResponse;
  // Answers true to have its change of the response count.
  using PostCloseCallback = std::function<bool(Response&)>;

  // The buttons are not kept alive. Null withdraws one.
  void SetOkButton(const controls::UI_ControlViewSharedPtr& button) { mOkButton = button; }
  void SetCancelButton(const controls::UI_ControlViewSharedPtr& button) { mCancelButton = button; }

  // Trigger the button unless it is disabled. Answer whether there is one and it is showing.
  // Without such an OK button, the first showing button that has the default appearance stands in.
  bool PressOkButton();
  bool PressCancelButton();

  void SetPostCloseCallback(PostCloseCallback callback) { mPostClose = std::move(callback); }
  Response RunPostCloseCallback(Response response) const;

  bool UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) override;

 private:
  qelcore::utility::WeakPtr<controls::UI_ControlView> mOkButton;
  qelcore::utility::WeakPtr<controls::UI_ControlView> mCancelButton;
  PostCloseCallback mPostClose;
};

}  // namespace qelui::ui
