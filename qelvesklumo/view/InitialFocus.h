#pragma once

#include <qelui/ui/UI_Node.h>

#include <utility>

namespace qelvesklumo {

// Decides which of a view's controls has the keyboard focus when the view appears.
class InitialFocus {
 public:
  // The first claim takes the focus; later ones are ignored.
  void Claim(qelui::ui::UI_NodeSharedPtr node) {
    if (!std::exchange(mFocusIsSet, true)) mFocusedNode = std::move(node);
  }

  // An offer is taken while no node has the focus. Once a default offer has been taken, the next
  // offer that is not a default is taken too, even if there was a claim in between.
  void Offer(qelui::ui::UI_NodeSharedPtr node, bool isDefault) {
    if (!mFocusedNode) {
      mFocusIsDefault = mFocusIsDefault || isDefault;
      mFocusedNode = std::move(node);
    } else if (mFocusIsDefault && !isDefault) {
      mFocusIsDefault = false;
      mFocusedNode = std::move(node);
    }
  }

  const qelui::ui::UI_NodeSharedPtr& GetNode() const { return mFocusedNode; }

 private:
  qelui::ui::UI_NodeSharedPtr mFocusedNode;
  bool mFocusIsSet = false;
  bool mFocusIsDefault = false;
};

}  // namespace qelvesklumo
