// Where a multi-column tree's rows lie, and how they come into the tree and Qt's view and go.

#include <qelui/controls/UI_MultiColumnTree.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/qt/MultiColumnTreeRowModel.h>
#include <qelui/qt/Peer.h>

#include <QMetaObject>
#include <QTreeView>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace qelui::controls {

namespace {

// From the end: rows are most often added there, and asked about as they are, so that a tree
// filled from first row to last costs in proportion to its rows.
template <typename Rows, typename Row>
std::ptrdiff_t PlaceFromTheEnd(const Rows& siblings, const Row* row) {
  // The reverse iterator is turned back into a forward place: with five siblings and the row
  // fourth, the distance to the reverse end is 4, so the place is 3. A row that is not among them
  // gives the number of siblings, one past the last place.
  const auto found = std::find(siblings.rbegin(), siblings.rend(), row);
  return found == siblings.rend() ? static_cast<std::ptrdiff_t>(siblings.size())
                                  : siblings.rend() - found - 1;
}

}  // namespace

// Climbs from the row to the root, noting a place at each level, so the places come out innermost
// first and are turned round at the end. They count waiting rows too, so RowAt understands them,
// while ViewRowAt may not as long as rows wait. A row without a parent gives the empty path, as
// the root does.
ItemPath UI_MultiColumnTree::PathOf(const UI_MultiColumnTreeRow& row) const {
  ItemPath path;
  for (const UI_MultiColumnTreeRow* at = &row; at->mParent; at = at->mParent) {
    path.push_back(static_cast<int>(PlaceFromTheEnd(at->mParent->mChildren, at)));
  }
  std::reverse(path.begin(), path.end());
  return path;
}

const UI_MultiColumnTreeRow* UI_MultiColumnTree::ViewRowAt(const ItemPath& path) const {
  const UI_MultiColumnTreeRow* row = mRoot.get();
  for (const int place : path) {
    row = ViewChildAt(*row, place);
    if (!row) return nullptr;
  }
  return row;
}

const UI_MultiColumnTreeRow* UI_MultiColumnTree::ViewChildAt(const UI_MultiColumnTreeRow& parent,
                                                             int place) {
  const auto& children = parent.mChildren;
  if (place < 0) return nullptr;
  // With no child waiting, places in the list and in the view are the same, and no count is
  // needed.
  if (!parent.mHasWaitingChildren) {
    return static_cast<std::size_t>(place) < children.size()
               ? children[static_cast<std::size_t>(place)].get()
               : nullptr;
  }
  // Past those that the view has yet to take.
  const auto found = std::find_if(children.begin(), children.end(), [&](const auto& child) {
    // The place counts down only at rows in the view. For place 1 among one in view, one waiting
    // and one in view, the first brings it to 0, the second is passed over and the third is found.
    return child->mInView && place-- == 0;
  });
  return found == children.end() ? nullptr : found->get();
}

int UI_MultiColumnTree::ViewChildCount(const UI_MultiColumnTreeRow& parent) {
  const auto& children = parent.mChildren;
  if (!parent.mHasWaitingChildren) return static_cast<int>(children.size());
  return static_cast<int>(std::count_if(children.begin(), children.end(),
                                        [](const auto& row) { return row->mInView; }));
}

// The row must have a parent, so this is not for the root.
int UI_MultiColumnTree::ViewPlaceOf(const UI_MultiColumnTreeRow& row) {
  const UI_MultiColumnTreeRow& parent = *row.mParent;
  const auto& siblings = parent.mChildren;
  const auto place = PlaceFromTheEnd(siblings, &row);
  if (!parent.mHasWaitingChildren) return static_cast<int>(place);
  return static_cast<int>(std::count_if(siblings.begin(), siblings.begin() + place,
                                        [](const auto& sibling) { return sibling->mInView; }));
}

QModelIndex UI_MultiColumnTree::IndexOf(const UI_MultiColumnTreeRow& row) const {
  return mModel->Index(row);
}

const UI_MultiColumnTreeRow* UI_MultiColumnTree::RowOf(const QModelIndex& index) const {
  if (!index.isValid()) return mRoot.get();
  // The index carries the parent's address, not the row's own; the row is found by its place in
  // the view under that parent.
  return ViewChildAt(*static_cast<const UI_MultiColumnTreeRow*>(index.internalPointer()),
                     index.row());
}

const UI_MultiColumnTreeRow* UI_MultiColumnTree::RowAt(const ItemPath& path) const {
  const UI_MultiColumnTreeRow* row = mRoot.get();
  for (const int index : path) {
    if (index < 0 || static_cast<std::size_t>(index) >= row->mChildren.size()) return nullptr;
    row = row->mChildren[static_cast<std::size_t>(index)].get();
  }
  return row;
}

UI_MultiColumnTreeRowSharedPtr UI_MultiColumnTree::CreateAndInsertRow(
    const UI_MultiColumnTreeRowSharedPtr& parent, const UI_MultiColumnTreeRowSharedPtr& after,
    bool expanded) {
  const SilentScope silent;
  UI_MultiColumnTreeRow& under = parent ? *parent : *mRoot;
  // The path is walked again from this tree's root, so a parent that belongs to another tree leads
  // to a different row or to none, and is refused.
  if (!under.mInTree || (parent && RowAt(PathOf(under)) != parent.get())) return nullptr;

  auto& siblings = under.mChildren;
  const auto previous =
      after ? siblings.begin() + PlaceFromTheEnd(siblings, after.get()) : siblings.end();
  // Without `after`, or with one that is not a child here, the search ends at the end and the new
  // row goes first.
  const auto place = previous == siblings.end() ? siblings.begin() : previous + 1;
  UI_MultiColumnTreeRowSharedPtr row(new UI_MultiColumnTreeRow);
  row->mParent = &under;
  row->mExpanded = expanded;
  siblings.insert(place, row);
  // The row is now in the list but unknown to the view. The flag puts each parent on the waiting
  // list once, however many rows it gets, and tells the view's lookups to count only rows that the
  // view has.
  if (!under.mHasWaitingChildren) {
    under.mHasWaitingChildren = true;
    // One queued call serves all parents that join the list before it runs. If the layout happens
    // sooner, that call finds the list empty and does nothing.
    if (mWaitingParents.empty()) {
      // For a caller that inserts rows and then leaves the tree to the user.
      QMetaObject::invokeMethod(
          &View(),
          [self = std::weak_ptr(mSelf)] {
            // The tree may be gone by the time the event loop gets here; then the lock fails.
            if (const auto tree = self.lock()) {
              qelcore::config::ExecuteTopLevelFunction([&] { (*tree)->LayoutAfterInsertRow(); });
            }
          },
          Qt::QueuedConnection);
    }
    mWaitingParents.emplace_back(&under);
  }
  return row;
}

void UI_MultiColumnTree::LayoutAfterInsertRow() const {
  if (mWaitingParents.empty()) return;
  const SilentScope silent;
  // Emptied before the work starts, so a nested call, such as from GetItems, returns at once.
  std::vector<UI_MultiColumnTreeRowSharedPtr> parents = std::exchange(mWaitingParents, {});
  // A row before those below it, so that each path leads through rows that the view has.
  std::vector<std::pair<int, UI_MultiColumnTreeRow*>> byDepth;
  byDepth.reserve(parents.size());
  for (const UI_MultiColumnTreeRowSharedPtr& parent : parents) {
    // GetDepth gives 0 for the root as well as for a top row, so the root gets -1 to come before
    // them. When a new top row has a new child, the root's turn brings the top row into the view,
    // and only then does that row pass the test below.
    byDepth.emplace_back(parent == mRoot ? -1 : parent->GetDepth(), parent.get());
  }
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& one, const auto& other) { return one.first < other.first; });
  for (const auto& [depth, parent] : byDepth) {
    if (parent->mInTree && parent->mInView) InsertWaitingChildren(*parent);
    // Also for parents that were passed over because they have left the tree.
    parent->mHasWaitingChildren = false;
  }
}

void UI_MultiColumnTree::InsertWaitingChildren(UI_MultiColumnTreeRow& parent) const {
  const QModelIndex index = IndexOf(parent);
  const auto& children = parent.mChildren;
  // Has no step of its own: each turn moves `first` past either one row in the view or a whole run
  // of waiting ones.
  for (auto first = children.begin(); first != children.end();) {
    // The rows of one run that the view has yet to take, asked for their texts as they are found.
    auto end = first;
    for (; end != children.end() && !(*end)->mInView; ++end) {
      (*end)->mText = RequestDataForCell(*end, 0);
    }
    if (end == first) {
      ++first;
      continue;
    }
    // Everything before the run is in the view by now, earlier runs included, so the place in the
    // list is also the view's place. With children in view, waiting, waiting, in view, waiting,
    // the calls announce 1 to 2 and then 4 to 4; Qt's last row is inclusive.
    const auto place = static_cast<int>(first - children.begin());
    mModel->beginInsertRows(index, place, place + static_cast<int>(end - first) - 1);
    for (auto row = first; row != end; ++row) {
      (*row)->mInView = true;
    }
    // So that the view finds the rows by their places at once, as it takes them.
    if (std::all_of(end, children.end(), [](const auto& row) { return row->mInView; })) {
      parent.mHasWaitingChildren = false;
    }
    mModel->endInsertRows();
    first = end;
  }
}

UI_MultiColumnTree::Items UI_MultiColumnTree::GetItems() const {
  // Paths given to Items are the view's, so waiting rows are handed over first.
  LayoutAfterInsertRow();
  return Items(*this);
}

int UI_MultiColumnTree::Items::GetRowCount(const ItemPath& parent) const {
  const UI_MultiColumnTreeRow* row = mTree.ViewRowAt(parent);
  return row ? ViewChildCount(*row) : 0;
}

ItemData UI_MultiColumnTree::Items::GetItem(const ItemPath& path) const {
  // The empty path means the root, which holds the rows but is no item itself.
  const UI_MultiColumnTreeRow* row = path.empty() ? nullptr : mTree.ViewRowAt(path);
  if (!row) throw std::out_of_range("No item has that path.");
  return {.text = row->mText};
}

std::vector<ItemData> UI_MultiColumnTree::Items::GetRows(const ItemPath& parent) const {
  std::vector<ItemData> rows;
  if (const UI_MultiColumnTreeRow* row = mTree.ViewRowAt(parent)) {
    for (int place = 0; const UI_MultiColumnTreeRow* child = ViewChildAt(*row, place); ++place) {
      rows.push_back({.text = child->mText});
    }
  }
  return rows;
}

// Takes a row's whole subtree apart, deepest rows first. Rows that a caller still holds live on
// without parent, children or place in the tree. The row's own parent link and its entry in the
// parent's list are left to the caller.
void UI_MultiColumnTree::Detach(UI_MultiColumnTreeRow& row) {
  for (const UI_MultiColumnTreeRowSharedPtr& child : row.mChildren) {
    Detach(*child);
    child->mParent = nullptr;
  }
  row.mChildren.clear();
  row.mInTree = false;
}

void UI_MultiColumnTree::RemoveChildRows(const UI_MultiColumnTreeRowSharedPtr& row) {
  // After this the children are all in the view, so the size of the list is the count that Qt is
  // told.
  LayoutAfterInsertRow();
  // A row without children must stop here, as Qt does not accept a removal whose last row, -1,
  // lies before its first.
  if (!row || !row->mInTree || row->mChildren.empty()) return;
  const SilentScope silent;
  const int count = static_cast<int>(row->mChildren.size());
  mModel->beginRemoveRows(IndexOf(*row), 0, count - 1);
  for (const UI_MultiColumnTreeRowSharedPtr& child : row->mChildren) {
    Detach(*child);
    child->mParent = nullptr;
  }
  row->mChildren.clear();
  mModel->endRemoveRows();
}

void UI_MultiColumnTree::RemoveRow(const UI_MultiColumnTreeRowSharedPtr& row) {
  LayoutAfterInsertRow();
  // The root has no parent and so cannot be removed.
  if (!row || !row->mInTree || !row->mParent) return;
  const SilentScope silent;
  UI_MultiColumnTreeRow& parent = *row->mParent;
  const int place = ViewPlaceOf(*row);
  mModel->beginRemoveRows(IndexOf(parent), place, place);
  // `row` may be the very element that is erased, such as GetTopRows().front().
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it keeps the row alive.
  const UI_MultiColumnTreeRowSharedPtr removed = row;
  // With nothing waiting, the view's place is also the index in the list.
  parent.mChildren.erase(parent.mChildren.begin() + place);
  mModel->endRemoveRows();
  // Taken apart only once the model is done, so the removed row keeps its children and its parent
  // link while the view lets go of it.
  Detach(*removed);
  removed->mParent = nullptr;
}

}  // namespace qelui::controls
