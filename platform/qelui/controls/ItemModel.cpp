#include <qelui/controls/ItemModel.h>

#include <qelui/qt/Conversions.h>

#include <QAbstractItemModel>

#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace qelui::controls {
namespace {

struct Node;
class NodeBlock;

// Gives up a row as deleting it would, except that its memory goes with its block's last row.
struct ReleaseNode {
  void operator()(Node* node) const;
};
using NodePtr = std::unique_ptr<Node, ReleaseNode>;

// A row's children, kept apart, since most rows have none: a list of many rows makes and frees
// smaller nodes. Those of a row without any are the one empty set.
class Children {
 public:
  const std::vector<NodePtr>& Rows() const { return mRows ? *mRows : kNone; }
  std::vector<NodePtr>& Rows() {
    if (!mRows) mRows = std::make_unique<std::vector<NodePtr>>();
    return *mRows;
  }
  bool IsEmpty() const { return !mRows || mRows->empty(); }
  std::size_t Size() const { return mRows ? mRows->size() : 0; }
  const NodePtr& operator[](std::size_t row) const { return (*mRows)[row]; }

 private:
  static const std::vector<NodePtr> kNone;
  std::unique_ptr<std::vector<NodePtr>> mRows;
};

// What a row shows is in its block, at the node's place among the block's nodes: a list of many
// rows walks fewer bytes of nodes as it makes and frees them.
struct Node {
  Node* parent = nullptr;
  Children children;
  NodeBlock* block = nullptr;  // Null for the root, which shows nothing.
};

const std::vector<NodePtr> Children::kNone;

// What a row shows, in its block.
ItemData& Data(const Node& node);

// The rows of one insertion. They keep the entries in the vector that they came in, and their nodes
// are made in one allocation, rather than each moved into one of its own. A row keeps its place in
// the block while it lives, so that references to it and Qt's indexes stay valid as rows come and
// go around it.
class NodeBlock {
 public:
  NodeBlock(const NodeBlock&) = delete;
  NodeBlock& operator=(const NodeBlock&) = delete;

  // Answers the new rows below `parent`, in order; they own the block.
  static std::vector<NodePtr> Make(Node& parent, std::vector<ItemData>& items) {
    if (items.empty()) return {};
    std::vector<NodePtr> rows;
    rows.reserve(items.size());
    auto* block = new NodeBlock(std::move(items));
    for (std::size_t row = 0; row != block->mItems.size(); ++row) {
      rows.emplace_back(
          std::construct_at(&block->mNodes[row], Node{.parent = &parent, .block = block}));
    }
    block->mLive = rows.size();
    return rows;
  }

  // Answers whether that was the last row, and the block is to go.
  bool Release() { return --mLive == 0; }

  ItemData& ItemOf(const Node& node) { return mItems[static_cast<std::size_t>(&node - mNodes)]; }

  ~NodeBlock() { std::allocator<Node>().deallocate(mNodes, mItems.size()); }

 private:
  explicit NodeBlock(std::vector<ItemData> items)
      : mItems(std::move(items)), mNodes(std::allocator<Node>().allocate(mItems.size())) {}

  std::vector<ItemData> mItems;
  Node* mNodes;
  std::size_t mLive = 0;
};

ItemData& Data(const Node& node) { return node.block->ItemOf(node); }

void ReleaseNode::operator()(Node* node) const {
  NodeBlock* block = node->block;
  ItemData& data = Data(*node);
  std::destroy_at(node);  // Its children first, as a node's destructor would.
  if (block->Release()) {
    delete block;
  } else {
    // What the row shows goes now all the same, leaving an empty entry in its place.
    std::destroy_at(&data);
    std::construct_at(&data);
  }
}

// Lets go of all of `rows` and their children, as when a whole model or its top rows go: each
// block goes with its last row, and its entries with it, rather than each emptied on its own first.
void ReleaseAll(std::vector<NodePtr>& rows) {
  for (NodePtr& row : rows) {
    Node* node = row.release();
    NodeBlock* block = node->block;
    if (!node->children.IsEmpty()) ReleaseAll(node->children.Rows());
    std::destroy_at(node);
    if (block->Release()) delete block;
  }
  rows.clear();
}

int Count(const Node& node) { return static_cast<int>(node.children.Size()); }

}  // namespace

bool ItemChange::Touches(int row) const {
  return kind == Kind::kReset || (parent.empty() && row >= first && row < first + count);
}

// A model index points at the parent of its row, whose children do not move while it lives.
class ItemModel::Tree final : public QAbstractItemModel {
 public:
  Node root;

  ~Tree() override { ReleaseAll(root.children.Rows()); }

  Node* Find(const ItemPath& path) {
    Node* node = &root;
    for (const int row : path) {
      if (row < 0 || row >= Count(*node)) return nullptr;
      node = node->children[row].get();
    }
    return node;
  }

  Node& Get(const ItemPath& path) {
    Node* node = Find(path);
    if (!node || path.empty()) throw std::out_of_range("No item has that path.");
    return *node;
  }

  QModelIndex IndexOf(const ItemPath& parent) {
    QModelIndex index;
    for (const int row : parent) {
      index = this->index(row, 0, index);
    }
    return index;
  }

  Node* NodeAt(const QModelIndex& index) const {
    if (!index.isValid()) return const_cast<Node*>(&root);
    auto* parent = static_cast<Node*>(index.internalPointer());
    return index.row() < Count(*parent) ? parent->children[index.row()].get() : nullptr;
  }

  void InsertRows(const ItemPath& path, Node& parent, int row, std::vector<ItemData>& items) {
    const auto count = static_cast<int>(items.size());
    beginInsertRows(IndexOf(path), row, row + count - 1);
    std::vector<NodePtr> nodes = NodeBlock::Make(parent, items);
    std::vector<NodePtr>& children = parent.children.Rows();
    if (children.empty()) {
      children = std::move(nodes);  // The first rows need no second vector.
    } else {
      children.insert(children.begin() + row, std::make_move_iterator(nodes.begin()),
                      std::make_move_iterator(nodes.end()));
    }
    endInsertRows();
  }

  void RemoveRows(const ItemPath& path, Node& parent, int first, int count) {
    beginRemoveRows(IndexOf(path), first, first + count - 1);
    std::vector<NodePtr>& children = parent.children.Rows();
    const auto begin = children.begin() + first;
    children.erase(begin, begin + count);
    endRemoveRows();
  }

  void ResetRows(std::vector<ItemData>& items) {
    beginResetModel();
    ReleaseAll(root.children.Rows());
    root.children.Rows() = NodeBlock::Make(root, items);
    endResetModel();
  }

  void ChangeRow(const ItemPath& path, Node& node, ItemData& item) {
    Data(node) = std::move(item);
    const QModelIndex index = IndexOf(path);
    Q_EMIT dataChanged(index, index);
  }

  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    const Node* node = NodeAt(parent);
    if (!node || column != 0 || row < 0 || row >= Count(*node)) return {};
    return createIndex(row, column, const_cast<Node*>(node));
  }

  QModelIndex parent(const QModelIndex& index) const override {
    if (!index.isValid()) return {};
    const auto* parent = static_cast<const Node*>(index.internalPointer());
    if (parent == &root) return {};
    const auto& siblings = parent->parent->children.Rows();
    const auto found = std::ranges::find(siblings, parent, &NodePtr::get);
    return createIndex(static_cast<int>(found - siblings.begin()), 0, parent->parent);
  }

  int rowCount(const QModelIndex& parent) const override {
    const Node* node = parent.column() > 0 ? nullptr : NodeAt(parent);
    return node ? Count(*node) : 0;
  }

  int columnCount(const QModelIndex& /*parent*/) const override { return 1; }

  QVariant data(const QModelIndex& index, int role) const override {
    const Node* node = index.isValid() ? NodeAt(index) : nullptr;
    if (!node) return {};
    const ItemData& item = Data(*node);
    switch (role) {
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole: return qt::ToQt(item.text);
      case Qt::DecorationRole: return item.color ? QVariant(qt::ToQt(*item.color)) : QVariant();
      case kIconNameRole: return item.iconName.empty() ? QVariant() : qt::ToQt(item.iconName);
      default: return {};
    }
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const Node* node = index.isValid() ? NodeAt(index) : nullptr;
    if (!node || !Data(*node).IsChoosable()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  }
};

ItemModel::ItemModel() : mTree(std::make_unique<Tree>()) {}

ItemModel::~ItemModel() = default;

int ItemModel::GetRowCount(const ItemPath& parent) const {
  const Node* node = mTree->Find(parent);
  return node ? Count(*node) : 0;
}

bool ItemModel::HasRow(int row) const { return row >= 0 && row < Count(mTree->root); }

const ItemData& ItemModel::GetItem(int row) const {
  if (!HasRow(row)) throw std::out_of_range("No item has that row.");
  return Data(*mTree->root.children[row]);
}

const ItemData& ItemModel::GetItem(const ItemPath& path) const { return Data(mTree->Get(path)); }

std::vector<ItemData> ItemModel::GetRows(const ItemPath& parent) const {
  std::vector<ItemData> rows;
  if (const Node* node = mTree->Find(parent)) {
    for (const auto& child : std::as_const(node->children).Rows()) {
      rows.push_back(Data(*child));
    }
  }
  return rows;
}

int ItemModel::Insert(const ItemPath& parent, int row, std::vector<ItemData> items) {
  Node* node = mTree->Find(parent);
  if (!node) return kNoItem;
  if (row < 0 || row > Count(*node)) row = Count(*node);
  if (items.empty()) return row;
  const auto count = static_cast<int>(items.size());
  mTree->InsertRows(parent, *node, row, items);
  Changed({ItemChange::Kind::kInserted, parent, row, count});
  return row;
}

int ItemModel::Append(ItemData item) {
  std::vector<ItemData> items;
  items.push_back(std::move(item));
  return Insert({}, kNoItem, std::move(items));
}

void ItemModel::Remove(const ItemPath& parent, int first, int count) {
  Node* node = mTree->Find(parent);
  if (!node) return;
  const int last = std::min(first + std::max(count, 0), Count(*node));
  first = std::max(first, 0);
  if (first >= last) return;
  mTree->RemoveRows(parent, *node, first, last - first);
  Changed({ItemChange::Kind::kRemoved, parent, first, last - first});
}

void ItemModel::Reset(std::vector<ItemData> items) {
  if (items.empty() && mTree->root.children.IsEmpty()) return;
  mTree->ResetRows(items);
  Changed({ItemChange::Kind::kReset, {}});
}

void ItemModel::Set(const ItemPath& path, ItemData item) {
  Node* node = path.empty() ? nullptr : mTree->Find(path);
  if (!node || Data(*node) == item) return;
  mTree->ChangeRow(path, *node, item);
  ItemPath parent = path;
  const int row = parent.back();
  parent.pop_back();
  Changed({ItemChange::Kind::kChanged, std::move(parent), row, 1});
}

void ItemModel::SetText(int row, qelcore::UTF16String text) {
  if (!HasRow(row)) return;
  ItemData item = GetItem(row);
  item.text = std::move(text);
  Set({row}, std::move(item));
}

void ItemModel::SetDisabled(int row, bool disabled) {
  if (!HasRow(row)) return;
  ItemData item = GetItem(row);
  item.disabled = disabled;
  Set({row}, std::move(item));
}

ui::Connection ItemModel::NotifyWhenChanged(std::function<void(const ItemChange&)> listener) {
  return mListeners.Add(std::move(listener));
}

void ItemModel::Changed(const ItemChange& change) { mListeners.Notify(change); }

QAbstractItemModel& ItemModel::GetQtModel() const { return *mTree; }

ItemData ItemModel::ItemAt(const QModelIndex& index) {
  const auto* tree = dynamic_cast<const Tree*>(index.model());
  const Node* node = tree && index.isValid() ? tree->NodeAt(index) : nullptr;
  return node ? Data(*node) : ItemData{};
}

}  // namespace qelui::controls
