#pragma once

#include <qelcore/string/Strings.h>
#include <qelcore/utility/RefCountedObject.h>
#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/paint/Painter.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QModelIndex;
class QTreeView;

namespace qelui::controls {

class UI_MultiColumnTreeRow;
using UI_MultiColumnTreeRowSharedPtr = boost::intrusive_ptr<UI_MultiColumnTreeRow>;

// One row of a UI_MultiColumnTree, from its insertion until its removal. What it shows comes from
// the tree's callbacks.
class UI_MultiColumnTreeRow final : public qelcore::utility::RefCountedObject {
 public:
  // Null for a top row.
  UI_MultiColumnTreeRow* GetParent() const { return mParent; }
  const std::vector<UI_MultiColumnTreeRowSharedPtr>& GetChildren() const { return mChildren; }
  // Whether the row is still in its tree.
  bool IsInTree() const { return mInTree; }
  // 0 for a top row.
  int GetDepth() const;
  // The text that the view shows, as the owner last gave it; empty until the view takes the row.
  const qelcore::UTF16String& GetText() const { return mText; }
  // What the owner keeps here to know the row by; -1 at first.
  std::int64_t GetTag() const { return mTag; }
  void SetTag(std::int64_t tag) { mTag = tag; }

  // From blocks of rows rather than one by one from the heap: a tree may have a great many.
  static void* operator new(std::size_t size);
  static void operator delete(void* row) noexcept;

 private:
  friend class UI_MultiColumnTree;

  UI_MultiColumnTreeRow* mParent = nullptr;
  std::vector<UI_MultiColumnTreeRowSharedPtr> mChildren;
  // What the view shows of the row, once it has taken it.
  qelcore::UTF16String mText;
  std::int64_t mTag = -1;
  bool mInTree = true;
  bool mInView = false;  // Taken by the view.
  bool mHasWaitingChildren = false;
  bool mExpanded = true;
};

// A tree of read-only rows in columns, which the user browses with the mouse and the keys
// (arrows, Home, End, type-ahead) and whose branches open and close. Its owner supplies each
// cell's text and draws it, through the two callbacks. The user's move from one row to another is
// a change.
class UI_MultiColumnTree : public UI_ControlView {
 public:
  using DrawCellCallback = std::function<void(paint::Painter*, UI_MultiColumnTreeRowSharedPtr,
                                              std::uint32_t column, RectF32 cellRect)>;
  using CellDataCallback = std::function<qelcore::UTF16String(const UI_MultiColumnTreeRowSharedPtr&,
                                                              std::uint32_t column)>;

  // `rowHeight` 0 takes the default. Every row has one cell, in column 0.
  explicit UI_MultiColumnTree(float rowHeight = 0);
  ~UI_MultiColumnTree() override;

  float GetDefaultRowHeight() const { return mRowHeight; }
  static float GetCellTextFontSize();
  // The room before a cell's text.
  static constexpr float GetCellTextLeftInset() { return 4; }
  // The width of a row's `text` in `font`, by its advance alone: a tree may have a great many rows,
  // each measured once, which are spared the shapes that the font keeps of the texts that it draws.
  static float GetCellTextWidth(const paint::FontP& font, std::u16string_view text);

  // Measures texts in one font as GetCellTextWidth does, for the many rows of a tree: it shapes
  // each letter and each pair of letters once and adds up their advances, where the letters are of
  // scripts that are laid out a pair at a time; a text of other letters, or with a pair that the
  // font makes one shape of, it shapes whole.
  class CellTextWidths {
   public:
    explicit CellTextWidths(const paint::FontP& font);
    CellTextWidths(CellTextWidths&&) noexcept;
    CellTextWidths& operator=(CellTextWidths&&) noexcept;
    ~CellTextWidths();

    float operator()(std::u16string_view text);

   private:
    struct Cache;
    std::unique_ptr<Cache> mCache;
  };

  void SetShowBorder(bool show);
  bool GetShowBorder() const { return mShowBorder; }

  // Inserts a row below `parent`, or at the top if that is null, just after its child `after`, or
  // first if that is null or no child of `parent`. Returns null if `parent` is no longer in the
  // tree. A row that gets children starts out open if `expanded`.
  //
  // The view takes the rows inserted, with their texts, together: at LayoutAfterInsertRow, at any
  // other call, or once the events that are waiting have been handled, whichever comes first.
  UI_MultiColumnTreeRowSharedPtr CreateAndInsertRow(const UI_MultiColumnTreeRowSharedPtr& parent,
                                                    const UI_MultiColumnTreeRowSharedPtr& after,
                                                    bool expanded = true);
  // Has the view take the rows inserted since it last did.
  void LayoutAfterInsertRow() const;
  void RemoveChildRows(const UI_MultiColumnTreeRowSharedPtr& row);
  // Removes `row` and all below it.
  void RemoveRow(const UI_MultiColumnTreeRowSharedPtr& row);
  const std::vector<UI_MultiColumnTreeRowSharedPtr>& GetTopRows() const { return mRoot->mChildren; }

  // How far a row's cell in the first column starts to the right of that of a top row.
  float GetRowHierarchyIndent(const UI_MultiColumnTreeRowSharedPtr& row) const;
  void SetColumnWidth(unsigned int column, float width);
  float GetColumnWidth(unsigned int column) const;
  // Whether the column takes all the width that the frame and the scroll bar leave, and keeps it as
  // the tree is resized, in place of the width last set. Off at first.
  void SetColumnFillsTree(bool fills);

  void SetDrawCellOfRowCallback(std::shared_ptr<DrawCellCallback> callback);
  void SetRequestDataForCellOfRowCallback(std::shared_ptr<CellDataCallback> callback);
  // What the callback gives, or empty without one.
  qelcore::UTF16String RequestDataForCell(const UI_MultiColumnTreeRowSharedPtr& row,
                                          std::uint32_t column) const;
  // Asks the data callback again for the row, or for every row, and redraws. The type-ahead
  // searches these texts.
  void RefreshRowText(const UI_MultiColumnTreeRowSharedPtr& row);
  void RefreshRowTexts();

  // Draws one line of `text` in `cellRect`, `inset` from its left, centred vertically.
  void DrawCellString(paint::Painter* painter, const RectF32& cellRect, std::u16string_view text,
                      const paint::ColorRGBA& color, float size, float inset,
                      std::u16string_view fontName, std::u16string_view style,
                      paint::TextAlignment alignment, paint::TextTruncation truncation) const;

  // The rows as Qt's view has them, with their texts, read as those of an item model; for tests.
  class Items {
   public:
    // 0 for a path of no row.
    int GetRowCount(const ItemPath& parent = {}) const;
    // Throws std::out_of_range for a path of no row.
    ItemData GetItem(const ItemPath& path) const;
    // Those below `parent`, without their children; none for a path of no row.
    std::vector<ItemData> GetRows(const ItemPath& parent = {}) const;

   private:
    friend class UI_MultiColumnTree;
    explicit Items(const UI_MultiColumnTree& tree) : mTree(tree) {}
    const UI_MultiColumnTree& mTree;
  };
  Items GetItems() const;
  // The current row, or null.
  UI_MultiColumnTreeRowSharedPtr GetCurrentRow() const;
  void SetExpanded(const UI_MultiColumnTreeRowSharedPtr& row, bool expanded);
  bool IsExpanded(const UI_MultiColumnTreeRowSharedPtr& row) const;

 private:
  class CellDelegate;
  class RowModel;

  QTreeView& View() const;
  ItemPath PathOf(const UI_MultiColumnTreeRow& row) const;
  const UI_MultiColumnTreeRow* RowAt(const ItemPath& path) const;
  // The rows as the view has them, which lacks those that it has yet to take: the row at `path`,
  // the child at `place` of `parent`, their number, and the place of `row` among its siblings.
  const UI_MultiColumnTreeRow* ViewRowAt(const ItemPath& path) const;
  static const UI_MultiColumnTreeRow* ViewChildAt(const UI_MultiColumnTreeRow& parent, int place);
  static int ViewChildCount(const UI_MultiColumnTreeRow& parent);
  static int ViewPlaceOf(const UI_MultiColumnTreeRow& row);
  // The view's index of a row that it has; the row of an index, or null.
  QModelIndex IndexOf(const UI_MultiColumnTreeRow& row) const;
  const UI_MultiColumnTreeRow* RowOf(const QModelIndex& index) const;
  // Takes the row's text anew, and has the view redraw it if it changed.
  void RefreshText(UI_MultiColumnTreeRow& row, int place) const;
  static void Detach(UI_MultiColumnTreeRow& row);
  void InsertWaitingChildren(UI_MultiColumnTreeRow& parent) const;

  UI_MultiColumnTreeRowSharedPtr mRoot;
  std::unique_ptr<RowModel> mModel;
  // The rows whose children include some that the view has yet to take, in the order of insertion.
  mutable std::vector<UI_MultiColumnTreeRowSharedPtr> mWaitingParents;
  std::shared_ptr<const UI_MultiColumnTree*> mSelf;  // For a call that the event loop makes later.
  float mRowHeight;
  bool mShowBorder = true;
  std::shared_ptr<DrawCellCallback> mDrawCell;
  std::shared_ptr<CellDataCallback> mCellData;
};

using UI_MultiColumnTreeSharedPtr = boost::intrusive_ptr<UI_MultiColumnTree>;

}  // namespace qelui::controls
