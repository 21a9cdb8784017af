#include <qelvesklumo/view/UI_LumoDialog.h>

#include <qelcore/debug/Assert.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/KeyModifiers.h>
#include <qelvesklumo/library/binding/keyboard.hpp>

#include <utility>

namespace qelvesklumo {

using qelui::PointF32;
using qelui::RectF32;
using qelui::ui::KeyboardCode;
using qelui::ui::KeyboardEvent;

UI_LumoDialog::UI_LumoDialog(const qelui::ui::DialogOptions& options)
    : UI_LumoDialogBase(options) {}

void UI_LumoDialog::SetSizeChangedNotify(SizeChangedNotify notify) {
  mSizeChangedNotify = std::move(notify);
}

void UI_LumoDialog::SetOnReturnKeyNotify(std::function<void()> notify) {
  mOnReturnKeyNotify = std::move(notify);
}

void UI_LumoDialog::SetOnHandlePostClosedFxn(PostClosedFunction function) {
  GetViewContainer()->SetPostCloseCallback(std::move(function));
}

UI_QELLumoRoot* UI_LumoDialog::GetQELLumoRoot() const { return mView.Lock() ? mRoot : nullptr; }

void UI_LumoDialog::SetQELLumoRoot(UI_QELLumoRoot* root) {
  if (GetQELLumoRoot()) {
    qelcore::debug::DoSimpleAssert("m_lumoRootP0 == NULL",
                                   "Root should not be set more than once.");
  }
  mRoot = root;
  mView = ViewHandle(root);
}

bool UI_LumoDialog::UI_DoKeyboardEvent(qelui::ui::UI_Node* target, const KeyboardEvent& event) {
  mKeyWasHandled = OfferToKeyHandlers(event);
  return UI_Dialog::UI_DoKeyboardEvent(target, event);
}

// A held key is offered again with each repeat, except that a held Return, Enter or Escape presses
// its button once.
bool UI_LumoDialog::OfferToKeyHandlers(const KeyboardEvent& event) {
  if (event.IsRepeat() && (event.IsReturnOrEnter() || event.code == KeyboardCode::kEscape)) {
    return false;
  }
  const auto lock = mView.Lock();
  return lock && tamrel::keyboard_t::get().dispatch(event.GetOSCode(), event.IsKeyDown(),
                                                    ConvertKeyModifiers(event.GetModKey()),
                                                    any_regular_t(this));
}

void UI_LumoDialog::OnReturnKey() {
  if (const auto notify = mOnReturnKeyNotify) {
    notify();
  } else if (!mKeyWasHandled) {
    UI_Dialog::OnReturnKey();
  }
}

void UI_LumoDialog::OnEscapeKey() {
  if (mAllowCancel && !mKeyWasHandled) UI_Dialog::OnEscapeKey();
}

void UI_LumoDialog::UI_SizeChanged(const RectF32& area) {
  // A layout sizes the content first and the window second, and must not set off another.
  const bool followsLayout = GetViewContainer()->UI_GetLocalRectF(false) == area;
  const auto inverse = GetViewContainer()->UI_GetInverseScaleMatrix();
  if (mBypassLumoAdjustOnResize) {
    NotifySizeChanged(area, inverse);
    if (mResizeChildren) ResizeChildren(area, inverse.Map(area));
  } else {
    NotifySizeChanged(area, qelui::ScaleMatrixT<float>());
    if (UI_QELLumoRoot* root = GetQELLumoRoot(); root && !followsLayout) {
      root->AdjustTo(inverse.Map(area));
    }
  }
}

// Tells how far the container's far corner moved.
void UI_LumoDialog::NotifySizeChanged(const RectF32& area,
                                      const qelui::ScaleMatrixT<float>& mapping) {
  if (const auto notify = mSizeChangedNotify) {
    const RectF32 old = GetViewContainer()->UI_GetLocalRectF(false);
    GetViewContainer()->UI_SetLocalRectF(area);
    notify(mapping.Map(PointF32{area.Right() - old.Right(), area.Bottom() - old.Bottom()}));
  }
}

// The container takes the window's frame, and its children the same in their own scale.
void UI_LumoDialog::ResizeChildren(const RectF32& area, const RectF32& scaled) {
  GetViewContainer()->UI_SetLocalRectF(area);
  const ChildList children = GetViewContainer()->Children();
  for (const auto& child : children) {
    child->UI_SetLocalRectF(scaled);
  }
}

}  // namespace qelvesklumo
