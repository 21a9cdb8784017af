/*
 * Turns a weak reference into a usable view, root or container, with Lock deciding for all of them
 * whether the view still counts.
 */
#include <qelvesklumo/view/ViewHandle.h>

#include <qelvesklumo/view/UI_LumoManager.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/UI_QELLumoRoot.h>

namespace qelvesklumo {

ViewHandle::ViewHandle(const UI_QELLumoRoot* root) {
  if (root) *this = root->GetLumoViewHolder()->GetHandle();
}

std::shared_ptr<UI_LumoViewHolder> ViewHandle::Lock() const {
  auto view = mView.lock();
  // Another lock can keep a released view in memory, so a successful weak lock alone does not
  // prove it usable.
  return view && !view->IsReleased() ? view : nullptr;
}

UI_QELLumoRoot* ViewHandle::GetRoot() const {
  const auto view = Lock();
  return view ? view->GetQELLumoRoot() : nullptr;
}

qelui::ui::UI_NodeSharedPtr ViewHandle::GetRootContainer() const {
  UI_QELLumoRoot* root = GetRoot();
  return root ? root->GetRootContainer() : nullptr;
}

void ViewHandle::Release() const {
  if (const auto view = Lock()) UI_LumoManager::Instance()->Release(view.get());
}

}  // namespace qelvesklumo
