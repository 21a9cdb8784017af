/*
 * Takes a view out of its container, puts its peer into a host's widget, and consumes presses
 * aimed at the view itself.
 */
#include <qelui/ui/OS_ViewContainer.h>

#include <qelui/qt/Peer.h>

#include <QPalette>

namespace qelui::ui {

void OS_ViewContainer::UI_HostIn(PlatformView host) {
  // Removal from the parent may drop the last other reference.
  const auto self = UI_Retain();
  if (UI_Container* parent = UI_GetParentContainer()) parent->ChildRemove(self);
  const SilentScope silent;
  qt::PeerOf(*this).setParent(host);
  SyncPeerGeometry();
  // Qt hides a widget that changes its parent, so the shown state is applied again.
  UI_Show(UI_IsShown());
}

void OS_ViewContainer::UI_FollowPalette(const Theme& theme) {
  qt::PeerOf(*this).setPalette(theme.GetPalette());
}

bool OS_ViewContainer::UI_IsHosted() const {
  return !UI_GetParentNode() && qt::PeerOf(*this).parentWidget();
}

bool OS_ViewContainer::UI_DoMouseEvent(UI_Node* target, const MouseEvent& event) {
  return target == this && event.IsAction(PointerAction::kPress) && UI_IsHosted() &&
         !UI_WantsToLetMouseDownPassThroughAtPoint(event.GetPosition());
}

}  // namespace qelui::ui
