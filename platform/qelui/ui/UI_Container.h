#pragma once

#include <qelcore/config/Export.h>
#include <qelui/ui/UI_Node.h>

#include <cstddef>
#include <vector>

namespace qelui::ui {

// A node that holds others and shows them inside its frame, later ones on top. The Tab key visits
// them in the order in which they were added.
class QELVESKLUMO_API UI_Container : public UI_Node {
 public:
  using ChildList = std::vector<UI_NodeSharedPtr>;

  // Takes `child` from its present parent. A null child or an ancestor is refused by an assertion.
  virtual void ChildPushBack(UI_NodeSharedPtr child);
  // Does nothing unless `child` is one.
  void ChildRemove(UI_NodeSharedPtr child);
  // Removes all children. Those that nobody else holds are destroyed.
  void DeleteChildren();

  // Copy the list before calling anything that may change it.
  const ChildList& Children() const { return mChildren; }
  ChildList::const_iterator ChildBegin() const { return mChildren.begin(); }
  ChildList::const_iterator ChildEnd() const { return mChildren.end(); }
  std::size_t ChildCount() const { return mChildren.size(); }
  // Null if there is no such child.
  UI_NodeSharedPtr ChildGet(std::size_t index) const;

  // The innermost node below this one that shows at `point` and passes its hit test, or null.
  UI_NodeSharedPtr GetChildHit(PointF32 point) const;

  // Passes the focus to the first child that takes it; to the last, when going backward.
  bool UI_GainKeyboardFocus(FocusReason reason) override;

  // While one lives, the nodes made on this thread make their widgets inside `container`, which
  // is expected to adopt them. A widget made in its parent takes the parent's palette, font and
  // style once, rather than again when it moves there. Until it is adopted the widget stays
  // hidden; a node that another container adopts, or whose widget a host moves, goes there as
  // usual. Scopes nest, and the container must outlive the scope.
  class CreationScope {
   public:
    explicit CreationScope(const UI_Container* container) noexcept;
    ~CreationScope();
    CreationScope(const CreationScope&) = delete;
    CreationScope& operator=(const CreationScope&) = delete;

    // The widget in which new peers are made, or null.
    static QWidget* Area();

   private:
    const UI_Container* mOuter;
  };

 protected:
  using UI_Node::UI_Node;
  UI_Container() = default;
  ~UI_Container() override;

  // The widget in which the children's peers lie: the peer, or a part of it such as a viewport.
  virtual QWidget* GetChildArea() const { return UI_GetPlatformView(); }

  bool FocusChild(FocusReason reason);

  void MatrixChanged() override;

 private:
  friend class UI_Node;

  const UI_Container* AsContainer() const final { return this; }

  static void Announce(UI_Node& node, NodeChange change);
  static void LetGo(UI_Node& child);

  ChildList mChildren;
};

}  // namespace qelui::ui
