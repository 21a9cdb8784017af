#include <qelui/controls/UI_MultiColumnTree.h>

#include <qelcore/config/ErrorManager.h>
#include <qelui/paint/Font.h>
#include <qelui/qt/Conversions.h>
#include <qelui/qt/MultiColumnTreeRowModel.h>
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
