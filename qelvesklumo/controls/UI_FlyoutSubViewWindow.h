#pragma once

#include <qelcore/utility/WeakPtr.h>
#include <qelui/ui/EventFilterNode.h>
#include <qelui/ui/OS_PopupWindow.h>
#include <qelui/ui/UI_SubView.h>

namespace qelvesklumo::controls {

class UI_FlyoutSubView;

// The window of a UI_FlyoutSubView. It hides itself, and tells that button, when it is deactivated,
// and on a press, a release or a turn of the wheel outside it, which it consumes. Only the release
// of the button itself leaves it open.
class UI_FlyoutSubViewWindow : public qelui::ui::OS_PopupWindow {
 public:
  explicit UI_FlyoutSubViewWindow(UI_FlyoutSubView& button);

  // Makes `root` the only content.
  void Reroot(qelui::ui::UI_SubViewSharedPtr root);

  // Shows the content at its present size, centred below the button, and activates the window.
  void ShowPopupWindow(bool closesOnEscape);

  bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }
  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoPreMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(UI_Node* target, const qelui::ui::KeyboardEvent& event) override;

 protected:
  void UI_ActivationChanged(qelui::ui::Activation activation) override;
  void OnCloseBox() override { Dismiss(); }

 private:
  bool IsOverButtonOrWindow(qelui::PointF32 globalPosition) const;
  void Dismiss();

  qelcore::utility::WeakPtr<UI_FlyoutSubView> mButton;
  qelui::ui::AddAndRemoveMouseEventFilterNode mMouseFilter{*this};
  bool mWantsFocus;
  bool mClosesOnEscape = false;
  bool mOpening = false;
};

}  // namespace qelvesklumo::controls
