#pragma once

#include <qelcore/utility/WeakPtr.h>
#include <qelui/controls/UI_ListBox.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelui/ui/OS_PopupWindow.h>

namespace qelvesklumo::controls {

class UI_PicturePopupListBox;

// The window in which a UI_PicturePopupListBox shows its list. Return, Enter and a click on a row
// choose; Escape, a press or a turn of the wheel outside the list, and the activation of another
// window leave things as they were. The window then hides itself and tells the control, which may
// be gone already.
class UI_PicturePopupListboxWindow : public qelui::ui::OS_PopupWindow {
 public:
  UI_PicturePopupListboxWindow(UI_PicturePopupListBox& owner,
                               qelui::controls::UI_ListBoxSharedPtr listBox);

  // Shows the window at `frame`, in global pixels, with the list filling it, and activates it.
  void ShowList(const qelui::RectI32& frame);
  void Close(bool cancel);

  bool UI_WantsKeyboardFocus() const override { return true; }
  bool UI_DoPreMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const qelui::ui::KeyboardEvent& event) override;

 protected:
  void UI_ActivationChanged(qelui::ui::Activation activation) override;

 private:
  qelcore::utility::WeakPtr<UI_PicturePopupListBox> mOwner;
  qelui::controls::UI_ListBoxSharedPtr mListBox;
  qelui::ui::AddAndRemoveMouseEventFilterNode mMouseFilter{*this};
  bool mOpening = false;
};

}  // namespace qelvesklumo::controls
