#pragma once

#include <qelcore/utility/WeakPtr.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelui/ui/OS_PopupWindow.h>
#include <qelui/ui/UI_SubView.h>

#include <vector>

namespace qelvesklumo::controls {

class UI_PopupWindow;

// The window of a UI_PopupWindow. It holds the sub-view, and tells the control when it commits or
// cancels, having hidden itself. The control may go first: the window then only hides.
class UI_PopupWindowWindow : public qelui::ui::OS_PopupWindow {
 public:
  explicit UI_PopupWindowWindow(UI_PopupWindow& owner);

  // Makes `content` the only content, and closes the window at any change of a control in it.
  void SetContent(qelui::ui::UI_SubViewSharedPtr content);
  const qelui::ui::UI_SubViewSharedPtr& GetContent() const { return mContent; }

  // Shows the window at `frame`, in global pixels, activates it and gives the content the focus.
  // The content keeps its own size.
  void ShowPopupWindow(const qelui::RectI32& frame);

  bool UI_WantsKeyboardFocus() const override { return true; }
  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoPreMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const qelui::ui::KeyboardEvent& event) override;

 protected:
  void UI_ActivationChanged(qelui::ui::Activation activation) override;
  void OnCloseBox() override { Close(/*cancel=*/false); }

 private:
  void ConnectControlChanges(qelui::ui::UI_Node& node);
  void ControlChanged();
  void Close(bool cancel);

  qelcore::utility::WeakPtr<UI_PopupWindow> mOwner;
  qelui::ui::AddAndRemoveMouseEventFilterNode mMouseFilter{*this};
  qelui::ui::UI_SubViewSharedPtr mContent;
  std::vector<qelui::ui::ScopedConnection> mControlChanges;
  bool mOpening = false;
};

}  // namespace qelvesklumo::controls
