#include <qelui/controls/UI_MultiColumnTree.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/paint/Font.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/Peer.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QPainter>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelui::controls {
namespace {

constexpr float kMinimumRowHeight = 20;

ItemPath PathOfIndex(QModelIndex index) {
  ItemPath path;
  for (; index.isValid(); index = index.parent())
    path.push_back(index.row());
  std::reverse(path.begin(), path.end());
  return path;
}

}  // namespace

// Has the owner draw each cell, on the view's own background, selection and focus.
class UI_MultiColumnTree::CellDelegate final : public QAbstractItemDelegate {
 public:
  CellDelegate(const UI_MultiColumnTree& tree, QObject* parent)
      : QAbstractItemDelegate(parent), mTree(tree) {}

  QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override {
    const float indent = static_cast<float>(PathOfIndex(index).size() - 1) *
                         static_cast<float>(mTree.View().indentation());
    return {static_cast<int>(std::ceil(mTree.GetColumnWidth(0) - indent)),
            static_cast<int>(mTree.GetDefaultRowHeight())};
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
    const UI_MultiColumnTreeRow* row = mTree.RowOf(index);
    if (!row || !mTree.mDrawCell || option.rect.isEmpty()) return;

    // The owner draws on a surface of its own, as the view's painter is busy.
    const qreal ratio = painter->device()->devicePixelRatioF();
    QImage cell((option.rect.size() * ratio), QImage::Format_ARGB32_Premultiplied);
    cell.setDevicePixelRatio(ratio);
    cell.fill(Qt::transparent);
    {
      paint::Painter cellPainter(cell, mTree.UI_GetDrawSupplier());
      (*mTree.mDrawCell)(&cellPainter, const_cast<UI_MultiColumnTreeRow*>(row), index.column(),
                         RectF32{0, 0, static_cast<float>(option.rect.width()),
                                 static_cast<float>(option.rect.height())});
    }
    painter->drawImage(option.rect.topLeft(), cell);
  }

 private:
  const UI_MultiColumnTree& mTree;
};

// The rows that the view has taken, with their texts, to Qt's view: the text is Qt::DisplayRole,
// and a row without one can be neither chosen nor enabled. An index points at the parent of its
// row, whose children do not move while it lives.
class UI_MultiColumnTree::RowModel final : public QAbstractItemModel {
 public:
  explicit RowModel(const UI_MultiColumnTree& tree) : mTree(tree) {}

  using QAbstractItemModel::beginInsertRows;
  using QAbstractItemModel::beginRemoveRows;
  using QAbstractItemModel::endInsertRows;
  using QAbstractItemModel::endRemoveRows;

  QModelIndex Index(const UI_MultiColumnTreeRow& row) const {
    if (!row.mParent) return {};
    return createIndex(ViewPlaceOf(row), 0, row.mParent);
  }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    const UI_MultiColumnTreeRow* under = mTree.RowOf(parent);
    if (!under || column != 0 || row < 0 || row >= ViewChildCount(*under)) return {};
    return createIndex(row, column, under);
  }

  QModelIndex parent(const QModelIndex& index) const override {
    if (!index.isValid()) return {};
    return Index(*static_cast<const UI_MultiColumnTreeRow*>(index.internalPointer()));
  }

  int rowCount(const QModelIndex& parent) const override {
    const UI_MultiColumnTreeRow* row = parent.column() > 0 ? nullptr : mTree.RowOf(parent);
    return row ? ViewChildCount(*row) : 0;
  }

  int columnCount(const QModelIndex& /*parent*/) const override { return 1; }

  QVariant data(const QModelIndex& index, int role) const override {
    const UI_MultiColumnTreeRow* row = index.isValid() ? mTree.RowOf(index) : nullptr;
    if (!row || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
    return qt::ToQt(row->mText);
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const UI_MultiColumnTreeRow* row = index.isValid() ? mTree.RowOf(index) : nullptr;
    if (!row || row->mText.empty()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }

 private:
  const UI_MultiColumnTree& mTree;
};

UI_MultiColumnTree::UI_MultiColumnTree(float rowHeight)
    : UI_ControlView(qt::MakePeer<QTreeView>),
      mRoot(new UI_MultiColumnTreeRow),
      mModel(std::make_unique<RowModel>(*this)),
      mSelf(std::make_shared<const UI_MultiColumnTree*>(this)),
      mRowHeight(rowHeight > 0
                     ? rowHeight
                     : std::max(kMinimumRowHeight,
                                std::ceil(paint::FontP(ui::GetFontName(), {}, GetCellTextFontSize())
                                              .GetLineHeight()) +
                                    4)) {
  mRoot->mInView = true;
  UI_SetAccessibleRole(ui::AccessibleRole::kList);
  SetWantsKeyboardFocus(true);
  QTreeView& view = View();
  view.setFont(paint::FontP(ui::GetFontName(), {}, GetCellTextFontSize()).GetQFont());
  view.setModel(mModel.get());
  view.setItemDelegate(new CellDelegate(*this, &view));
  view.setHeaderHidden(true);
  view.setUniformRowHeights(true);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view.header()->setStretchLastSection(false);
  view.header()->setSectionResizeMode(QHeaderView::Fixed);
  // The user's move from one row to another is a change. Qt's choice of a first row when the view
  // gains the focus is not, nor are the rows that the program inserts and removes.
  QObject::connect(
      view.selectionModel(), &QItemSelectionModel::currentChanged, &view,
      [this](const QModelIndex& current, const QModelIndex& previous) {
        if (!current.isValid() || !previous.isValid()) return;
        qelcore::config::ExecuteTopLevelFunction([this] { SendValueChangedMessage(); });
      });
  // New branches open, unless the owner said otherwise.
  QObject::connect(mModel.get(), &QAbstractItemModel::rowsInserted, &view,
                   [this](const QModelIndex& parent, int /*first*/, int /*last*/) {
                     if (!parent.isValid() || View().isExpanded(parent)) return;
                     const UI_MultiColumnTreeRow* row = RowOf(parent);
                     if (row && row->mExpanded) View().expand(parent);
                   });
}

UI_MultiColumnTree::~UI_MultiColumnTree() {
  // The view lets go of the rows before they go.
  mModel.reset();
  Detach(*mRoot);
}

float UI_MultiColumnTree::GetCellTextFontSize() { return DefaultTextSize(); }

QTreeView& UI_MultiColumnTree::View() const { return qt::PeerOf<QTreeView>(*this); }

void UI_MultiColumnTree::SetShowBorder(bool show) {
  mShowBorder = show;
  View().setFrameShape(show ? QFrame::StyledPanel : QFrame::NoFrame);
}

namespace {

// From the end: rows are most often added there, and asked about as they are, so that a tree
// filled from first row to last costs in proportion to its rows.
template <typename Rows, typename Row>
std::ptrdiff_t PlaceFromTheEnd(const Rows& siblings, const Row* row) {
  const auto found = std::find(siblings.rbegin(), siblings.rend(), row);
  return found == siblings.rend() ? static_cast<std::ptrdiff_t>(siblings.size())
                                  : siblings.rend() - found - 1;
}

}  // namespace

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
  if (!parent.mHasWaitingChildren) {
    return static_cast<std::size_t>(place) < children.size()
               ? children[static_cast<std::size_t>(place)].get()
               : nullptr;
  }
  // Past those that the view has yet to take.
  const auto found = std::find_if(children.begin(), children.end(), [&](const auto& child) {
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
  if (!under.mInTree || (parent && RowAt(PathOf(under)) != parent.get())) return nullptr;

  auto& siblings = under.mChildren;
  const auto previous =
      after ? siblings.begin() + PlaceFromTheEnd(siblings, after.get()) : siblings.end();
  const auto place = previous == siblings.end() ? siblings.begin() : previous + 1;
  UI_MultiColumnTreeRowSharedPtr row(new UI_MultiColumnTreeRow);
  row->mParent = &under;
  row->mExpanded = expanded;
  siblings.insert(place, row);
  if (!under.mHasWaitingChildren) {
    under.mHasWaitingChildren = true;
    if (mWaitingParents.empty()) {
      // For a caller that inserts rows and then leaves the tree to the user.
      QMetaObject::invokeMethod(
          &View(),
          [self = std::weak_ptr(mSelf)] {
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
  std::vector<UI_MultiColumnTreeRowSharedPtr> parents = std::exchange(mWaitingParents, {});
  // A row before those below it, so that each path leads through rows that the view has.
  std::vector<std::pair<int, UI_MultiColumnTreeRow*>> byDepth;
  byDepth.reserve(parents.size());
  for (const UI_MultiColumnTreeRowSharedPtr& parent : parents) {
    byDepth.emplace_back(parent == mRoot ? -1 : parent->GetDepth(), parent.get());
  }
  std::stable_sort(byDepth.begin(), byDepth.end(),
                   [](const auto& one, const auto& other) { return one.first < other.first; });
  for (const auto& [depth, parent] : byDepth) {
    if (parent->mInTree && parent->mInView) InsertWaitingChildren(*parent);
    parent->mHasWaitingChildren = false;
  }
}

void UI_MultiColumnTree::InsertWaitingChildren(UI_MultiColumnTreeRow& parent) const {
  const QModelIndex index = IndexOf(parent);
  const auto& children = parent.mChildren;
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
  LayoutAfterInsertRow();
  return Items(*this);
}

int UI_MultiColumnTree::Items::GetRowCount(const ItemPath& parent) const {
  const UI_MultiColumnTreeRow* row = mTree.ViewRowAt(parent);
  return row ? ViewChildCount(*row) : 0;
}

ItemData UI_MultiColumnTree::Items::GetItem(const ItemPath& path) const {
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

void UI_MultiColumnTree::Detach(UI_MultiColumnTreeRow& row) {
  for (const UI_MultiColumnTreeRowSharedPtr& child : row.mChildren) {
    Detach(*child);
    child->mParent = nullptr;
  }
  row.mChildren.clear();
  row.mInTree = false;
}

void UI_MultiColumnTree::RemoveChildRows(const UI_MultiColumnTreeRowSharedPtr& row) {
  LayoutAfterInsertRow();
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
  if (!row || !row->mInTree || !row->mParent) return;
  const SilentScope silent;
  UI_MultiColumnTreeRow& parent = *row->mParent;
  const int place = ViewPlaceOf(*row);
  mModel->beginRemoveRows(IndexOf(parent), place, place);
  // `row` may be the very element that is erased, such as GetTopRows().front().
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it keeps the row alive.
  const UI_MultiColumnTreeRowSharedPtr removed = row;
  parent.mChildren.erase(parent.mChildren.begin() + place);
  mModel->endRemoveRows();
  Detach(*removed);
  removed->mParent = nullptr;
}

float UI_MultiColumnTree::GetRowHierarchyIndent(const UI_MultiColumnTreeRowSharedPtr& row) const {
  if (!row || !row->mInTree) return 0;
  // Qt leaves room for the branch mark before the top rows too.
  return static_cast<float>((row->GetDepth() + 1) * View().indentation());
}

void UI_MultiColumnTree::SetColumnWidth(unsigned int column, float width) {
  if (column != 0) return;
  View().header()->resizeSection(0, static_cast<int>(std::ceil(std::max(width, 0.0F))));
}

float UI_MultiColumnTree::GetColumnWidth(unsigned int column) const {
  return column == 0 ? static_cast<float>(View().header()->sectionSize(0)) : 0;
}

void UI_MultiColumnTree::SetColumnFillsTree(bool fills) {
  View().header()->setStretchLastSection(fills);
}

void UI_MultiColumnTree::SetDrawCellOfRowCallback(std::shared_ptr<DrawCellCallback> callback) {
  mDrawCell = std::move(callback);
  View().viewport()->update();
}

void UI_MultiColumnTree::SetRequestDataForCellOfRowCallback(
    std::shared_ptr<CellDataCallback> callback) {
  // Without a callback, the rows keep their texts: the owner may be going, and the tree with it.
  const bool refresh = callback != nullptr;
  mCellData = std::move(callback);
  if (refresh) RefreshRowTexts();
}

qelcore::UTF16String UI_MultiColumnTree::RequestDataForCell(
    const UI_MultiColumnTreeRowSharedPtr& row, std::uint32_t column) const {
  return mCellData && row ? (*mCellData)(row, column) : qelcore::UTF16String();
}

void UI_MultiColumnTree::RefreshText(UI_MultiColumnTreeRow& row, int place) const {
  qelcore::UTF16String text = RequestDataForCell(&row, 0);
  if (text == row.mText) return;
  row.mText = std::move(text);
  const QModelIndex index = mModel->index(place, 0, IndexOf(*row.mParent));
  mModel->dataChanged(index, index);
}

void UI_MultiColumnTree::RefreshRowText(const UI_MultiColumnTreeRowSharedPtr& row) {
  // A row that the view has yet to take is asked for its text then.
  if (!row || !row->mInTree || !row->mInView) return;
  LayoutAfterInsertRow();
  RefreshText(*row, ViewPlaceOf(*row));
}

void UI_MultiColumnTree::RefreshRowTexts() {
  LayoutAfterInsertRow();
  // The places are counted on the way down, as finding each row's anew costs a search.
  const std::function<void(const UI_MultiColumnTreeRow&)> refresh =
      [&](const UI_MultiColumnTreeRow& parent) {
        int place = 0;
        for (const UI_MultiColumnTreeRowSharedPtr& row : parent.mChildren) {
          RefreshText(*row, place++);
          refresh(*row);
        }
      };
  refresh(*mRoot);
  View().viewport()->update();
}

void UI_MultiColumnTree::DrawCellString(paint::Painter* painter, const RectF32& cellRect,
                                        std::u16string_view text, const paint::ColorRGBA& color,
                                        float size, float inset, std::u16string_view fontName,
                                        std::u16string_view style, paint::TextAlignment alignment,
                                        paint::TextTruncation truncation) const {
  if (!painter || text.empty()) return;
  const paint::FontP font = paint::FontP::New(painter->GetSupplier(), fontName, style, size);
  const RectF32 textRect{cellRect.x + inset, cellRect.y, std::max(cellRect.width - inset, 0.0F),
                         cellRect.height};
  float x = textRect.x;
  if (alignment == paint::TextAlignment::kCenter) x += textRect.width / 2;
  if (alignment == paint::TextAlignment::kRight) x += textRect.width;
  painter->GetSurface().DrawString(color, font, text, {x, GetFontBaseline(font, textRect)},
                                   alignment, textRect.width, truncation);
}

UI_MultiColumnTreeRowSharedPtr UI_MultiColumnTree::GetCurrentRow() const {
  const UI_MultiColumnTreeRow* row = RowOf(View().currentIndex());
  return row == mRoot.get() ? nullptr : const_cast<UI_MultiColumnTreeRow*>(row);
}

void UI_MultiColumnTree::SetExpanded(const UI_MultiColumnTreeRowSharedPtr& row, bool expanded) {
  if (!row || !row->mInTree) return;
  LayoutAfterInsertRow();
  row->mExpanded = expanded;
  View().setExpanded(IndexOf(*row), expanded);
}

bool UI_MultiColumnTree::IsExpanded(const UI_MultiColumnTreeRowSharedPtr& row) const {
  LayoutAfterInsertRow();
  return row && row->mInTree && View().isExpanded(IndexOf(*row));
}

}  // namespace qelui::controls
