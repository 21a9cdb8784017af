#pragma once

#include <qelcore/string/Strings.h>
#include <qelcore/utility/BlockAllocator.h>
#include <qelvesklumo/library/binding/keyboard.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <memory>
#include <string_view>

namespace qelui::ui {
class UI_Container;
}

namespace qelvesklumo {

// Where the children of a widget go. A factory returns one, and the factories of the widget's
// children get it as their parent. The default node is the top level of a view.
struct WidgetNode {
  tamrel::keyboard_t::position_t mKeyboardPosition{};
  tamrel::lumo_t::iterator mLayoutPosition;

  // Each child is laid out in front of its earlier siblings.
  bool mReverse = false;

  // The control registered under `mIdentifier` holds the children's controls. If not, they go to
  // the nearest ancestor for which this is set.
  bool mCreatesContainer = false;
  // The identifier of the adapter that made the node. The view keeps its adapters, and so their
  // identifiers, for as long as it lasts; most widgets have no children, and their nodes are
  // dropped at once, so this refers to the adapter's text rather than copying it.
  std::u16string_view mIdentifier;

  std::shared_ptr<const WidgetNode> mParent;

  // A copy of this node for its children to hold as their parent, made once for all of them.
  const std::shared_ptr<const WidgetNode>& SharedCopy() const {
    if (!mSharedCopy) {
      mSharedCopy = std::allocate_shared<const WidgetNode>(
          qelcore::utility::BlockAllocation<WidgetNode>(), *this);
    }
    return mSharedCopy;
  }
  mutable std::shared_ptr<const WidgetNode> mSharedCopy;

  // The container that the children's controls go into, once the view has found it. The view's
  // table of controls keeps it, and never replaces it.
  mutable qelui::ui::UI_Container* mFoundContainer = nullptr;
};

}  // namespace qelvesklumo
