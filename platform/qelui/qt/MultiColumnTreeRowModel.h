#pragma once

// A multi-column tree's rows as Qt's view sees them, for the tree's own files; not installed.

#include <qelui/controls/UI_MultiColumnTree.h>
#include <qelui/qt/Conversions.h>

#include <QAbstractItemModel>

namespace qelui::controls {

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

}  // namespace qelui::controls
