#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/OS_Dialog.h>
#include <qelui/ui/UI_DialogViewContainer.h>

namespace qelui::ui {

// A dialog whose content lies in a view container, and which answers Return and Escape. Pressing a
// button, by either means, does not close it: that is up to the button's listener.
class QELVESKLUMO_API UI_Dialog : public OS_Dialog {
 public:
  explicit UI_Dialog(const DialogOptions& options);

  // Never null.
  const boost::intrusive_ptr<UI_DialogViewContainer>& GetViewContainer() const {
    return mViewContainer;
  }

  void SetOkButton(const controls::UI_ControlViewSharedPtr& button) {
    mViewContainer->SetOkButton(button);
  }
  void SetCancelButton(const controls::UI_ControlViewSharedPtr& button) {
    mViewContainer->SetCancelButton(button);
  }

  // Consumes each press of Return, Enter and Escape, and calls one of the two below for it unless
  // it is a repeat. Sees each key once, before the focused node.
  bool UI_DoKeyboardEvent(UI_Node* target, const KeyboardEvent& event) override;

 protected:
  // Presses the OK button, if there is one.
  virtual void OnReturnKey();
  // Presses the cancel button; without one, closes the dialog.
  virtual void OnEscapeKey();

  // Fits the view container to the dialog.
  void UI_SizeChanged(const RectF32& area) override;

 private:
  DialogResponse Closed(DialogResponse response) override;

  boost::intrusive_ptr<UI_DialogViewContainer> mViewContainer;
};

}  // namespace qelui::ui
