#include <qelui/ui/UI_Container.h>

#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>

#include <algorithm>
#include <utility>

namespace qelui::ui {
namespace {

const UI_Container* gCreationParent = nullptr;

}  // namespace

UI_Container::CreationScope::CreationScope(const UI_Container* container) noexcept
    : mOuter(std::exchange(gCreationParent, container)) {}

UI_Container::CreationScope::~CreationScope() { gCreationParent = mOuter; }

QWidget* UI_Container::CreationScope::Area() {
  return gCreationParent ? gCreationParent->GetChildArea() : nullptr;
}

UI_Container::~UI_Container() {
  if (mChildren.empty()) return;
  // Once hidden, Qt neither repaints nor passes the focus along as each child leaves.
  if (UI_IsOnScreen()) UI_Node::UI_Show(false);
  DeleteChildren();
}

void UI_Container::ChildPushBack(UI_NodeSharedPtr child) {
  const bool adoptable = child && !child->UI_Contains(this) && !child->IsWindow();
  QEL_ASSERT(adoptable);
  if (!adoptable) return;

  if (child->mParent) child->mParent->ChildRemove(child);
  mChildren.push_back(child);
  child->UI_SetParent(this);
  Announce(*child, NodeChange::kAttached);
}

void UI_Container::ChildRemove(UI_NodeSharedPtr child) {
  if (std::erase(mChildren, child) > 0) LetGo(*child);
}

void UI_Container::DeleteChildren() {
  ChildList children = std::exchange(mChildren, {});
  // No hook may find its way back to a container that is being destroyed.
  for (const auto& child : children) {
    child->mParent = nullptr;
  }
  // Qt walks the whole tab chain to take a widget out of a window, so only survivors are taken out.
  // A child that this list alone holds cannot survive, and needs no watching.
  for (auto& child : children) {
    if (child->IsSoleReference()) {
      child = nullptr;
      continue;
    }
    const qelcore::utility::WeakPtr<UI_Node> watched = std::exchange(child, nullptr);
    if (const auto survivor = watched.Lock(); survivor && !survivor->mParent) {
      qelcore::config::ExecuteTopLevelFunction([&] { LetGo(*survivor); });
    }
  }
}

void UI_Container::LetGo(UI_Node& child) {
  child.UI_SetParent(nullptr);
  Announce(child, NodeChange::kDetached);
}

void UI_Container::Announce(UI_Node& node, NodeChange change) {
  node.UI_NodeChanged(change);
  if (const auto* container = node.AsContainer()) {
    for (const auto& child : ChildList(container->mChildren)) {
      Announce(*child, change);
    }
  }
}

UI_NodeSharedPtr UI_Container::ChildGet(std::size_t index) const {
  return index < mChildren.size() ? mChildren[index] : nullptr;
}

UI_NodeSharedPtr UI_Container::GetChildHit(PointF32 point) const {
  const PointF32 global = UI_LocalToGlobalF(point);
  for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
    const PointF32 local = (*child)->UI_GlobalToLocalF(global);
    if (!(*child)->UI_IsShown() || !(*child)->UI_HitTest(local)) continue;
    const auto* container = (*child)->AsContainer();
    const auto inner = container ? container->GetChildHit(local) : nullptr;
    return inner ? inner : *child;
  }
  return nullptr;
}

bool UI_Container::UI_GainKeyboardFocus(FocusReason reason) {
  return UI_WantsKeyboardFocus() && FocusChild(reason);
}

bool UI_Container::FocusChild(FocusReason reason) {
  ChildList children = mChildren;
  if (reason == FocusReason::kTabBackward) std::reverse(children.begin(), children.end());
  return std::any_of(children.begin(), children.end(), [&](const auto& child) {
    return child->UI_IsShown() && child->UI_GainKeyboardFocus(reason);
  });
}

void UI_Container::MatrixChanged() {
  UI_Node::MatrixChanged();
  for (const auto& child : mChildren) {
    child->MatrixChanged();
  }
}

}  // namespace qelui::ui
