#pragma once

#include <qelui/ui/UI_Node.h>

#include <utility>

namespace qelvesklumo {

// Decides which of a view's controls has the keyboard focus when the view appears.
class InitialFocus {
 public:
  // The first claim takes the focus from whatever holds it, and later claims are ignored. A claim
  // leaves a default offer's standing as it was.
  void Claim(qelui::ui::UI_NodeSharedPtr node) {
    if (!std::exchange(mFocusIsSet, true)) mFocusedNode = std::move(node);
  }

  // An offer is taken while no node has the focus, whether or not a claim was made; once a default
  // offer has been taken, the next offer that is not a default takes its place.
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
