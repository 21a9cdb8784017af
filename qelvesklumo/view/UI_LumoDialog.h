#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/view/UI_LumoDialogBase.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>
#include <qelvesklumo/view/ViewHandle.h>

#include <functional>

namespace qelvesklumo {

// The window of a "dialog" widget. It lays its view out when it is resized, and offers keys to the
// view's key handlers. A host may keep it beyond the release of the view, which hides and empties
// it.
class QELVESKLUMO_API UI_LumoDialog : public qelui::lumocontracts::UI_LumoDialogBase {
 public:
  explicit UI_LumoDialog(const qelui::ui::DialogOptions& options);

  void SetSizeChangedNotify(SizeChangedNotify notify) override;
  void SetOnReturnKeyNotify(std::function<void()> notify) override;
  void SetOnHandlePostClosedFxn(PostClosedFunction function) override;
  void SetResizeChildren(bool resizeChildren) override { mResizeChildren = resizeChildren; }
  void SetAllowCancel(bool allowCancel) override { mAllowCancel = allowCancel; }
  bool IsCancelAllowed() const override { return mAllowCancel; }

  // Whether a resize leaves the layout alone.
  void SetBypassLumoAdjustOnResize(bool bypass) { mBypassLumoAdjustOnResize = bypass; }

  // The root is null again once its view has been released. A second root is reported and used.
  UI_QELLumoRoot* GetQELLumoRoot() const;
  void SetQELLumoRoot(UI_QELLumoRoot* root);

  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;

 protected:
  void OnReturnKey() override;
  void OnEscapeKey() override;
  void UI_SizeChanged(const qelui::RectF32& area) override;

 private:
  bool OfferToKeyHandlers(const qelui::ui::KeyboardEvent& event);
  void NotifySizeChanged(const qelui::RectF32& area, const qelui::ScaleMatrixT<float>& mapping);
  void ResizeChildren(const qelui::RectF32& area, const qelui::RectF32& scaled);

  SizeChangedNotify mSizeChangedNotify;
  std::function<void()> mOnReturnKeyNotify;
  UI_QELLumoRoot* mRoot = nullptr;  // Valid while mView can be locked.
  ViewHandle mView;
  bool mResizeChildren = false;
  bool mAllowCancel = true;
  bool mBypassLumoAdjustOnResize = false;

  // A key handler has acted on the present key, so the dialog must not press a button for it too.
  bool mKeyWasHandled = false;
};

}  // namespace qelvesklumo
