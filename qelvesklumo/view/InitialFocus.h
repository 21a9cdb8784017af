#pragma once

#include <qelui/ui/UI_Node.h>

#include <utility>

namespace qelvesklumo {

// Decides which of a view's controls has the keyboard focus when the view appears.
class InitialFocus {
 public:
  // The first claim takes the focus, wherever it stands among the offers; later claims are ignored.
  void Claim(qelui::ui::UI_NodeSharedPtr node) {
    if (!std::exchange(mFocusIsSet, true)) mFocusedNode = std::move(node);
  }

  // Until a claim is made, an offer is taken while no node has the focus, and once a default offer
  // has been taken, the next offer that is not a default is taken too.
  void Offer(qelui::ui::UI_NodeSharedPtr node, bool isDefault) {
    if (mFocusIsSet) return;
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
