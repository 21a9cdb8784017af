#pragma once

#include <qelui/ui/UI_Dialog.h>

#include <functional>

namespace qelui::lumocontracts {

// What a host may ask of the dialog that shows a layout. An empty function withdraws a callback.
class UI_LumoDialogBase : public ui::UI_Dialog {
 public:
  // Told by how much the dialog has grown.
  using SizeChangedNotify = std::function<void(PointF32 delta)>;
  using PostClosedFunction = ui::UI_DialogViewContainer::PostCloseCallback;

  virtual void SetSizeChangedNotify(SizeChangedNotify notify) = 0;
  // Takes the place of what Return would do.
  virtual void SetOnReturnKeyNotify(std::function<void()> notify) = 0;
  virtual void SetOnHandlePostClosedFxn(PostClosedFunction function) = 0;
  // Whether a resize that runs no layout gives each child the dialog's whole area.
  virtual void SetResizeChildren(bool resizeChildren) = 0;
  // Whether Escape and the close box work.
  virtual void SetAllowCancel(bool allowCancel) = 0;
  virtual bool IsCancelAllowed() const = 0;

 protected:
  explicit UI_LumoDialogBase(const ui::DialogOptions& options) : UI_Dialog(options) {}

  void OnCloseBox() override {
    if (IsCancelAllowed()) UI_Dialog::OnCloseBox();
  }
};

}  // namespace qelui::lumocontracts
