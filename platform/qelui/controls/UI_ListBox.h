#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_ControlView.h>
#include <qelui/controls/UI_TextControlBase.h>

#include <boost/smart_ptr/intrusive_ref_counter.hpp>

#include <cstddef>
#include <functional>
#include <set>
#include <span>
#include <vector>

class QFontMetricsF;
class QRect;
class QScrollArea;

namespace qelui::controls {

class UI_ListBox;

// A row of a list box that shows a view of its own (GetContent) in place of a line of text. Rows of
// text alone are entries of the list's item model, and need no object. A row belongs to one list
// at a time.
class QELVESKLUMO_API UI_ListBoxItem : public ItemContent {
 public:
  explicit UI_ListBoxItem(qelcore::UTF16String text = {});
  ~UI_ListBoxItem() override;
  UI_ListBoxItem(const UI_ListBoxItem&) = delete;
  UI_ListBoxItem& operator=(const UI_ListBoxItem&) = delete;

  // What the keys find the row by.
  const qelcore::UTF16String& GetText() const { return mText; }
  void SetText(qelcore::UTF16String text);

  // The view that the row shows, or null. The list adopts it.
  const ui::UI_SubViewSharedPtr& GetContent() const { return mContent; }

  // The row's length across the list: that of the content, which the row follows as it grows or
  // shrinks; 0 without content, for the list's own row height.
  float GetHeight() const { return mHeight; }

  UI_ListBox* GetListBox() const { return mListBox; }

 protected:
  // Shows `content`, whose frame gives the row its height.
  void SetContent(ui::UI_SubViewSharedPtr content);
  // The content's height has changed: the list moves the rows below it.
  void SetHeight(float height);
  // The list gives the row this width.
  virtual void WidthChanged(float /*width*/) {}
  // The list now draws the row on the selection colour, or no longer does: a row with content
  // gives its text the colour for that.
  virtual void SelectionShown(bool /*shown*/) {}

 private:
  friend class UI_ListBox;

  qelcore::UTF16String mText;
  ui::UI_SubViewSharedPtr mContent;
  UI_ListBox* mListBox = nullptr;
  float mHeight = 0;
  float mWidth = -1;
  bool mSelectionShown = false;
};

using UI_ListBoxItemSharedPtr = boost::intrusive_ptr<UI_ListBoxItem>;

// A scrolling list of rows, of which the user selects one or, where allowed, several: with the
// mouse (Shift extends, Command toggles), and with the arrow keys, Home, End, the page keys and the
// first letters of a row's text. Each change of the selection, by the user or by the program, calls
// the selection callback once, also where rows that come or go before the selected ones renumber
// them; one by the user then also sends the change message.
class QELVESKLUMO_API UI_ListBox : public UI_ControlView, public UI_TextControlBase {
 public:
  using Selection = std::set<std::size_t>;
  using SelectionCallback = std::function<void(utility::ModKeys)>;

  // A horizontal list lines its rows up from left to right.
  UI_ListBox(bool horizontal = false, bool useCheckboxes = false, bool showIcons = false,
             bool wrapItems = false);
  ~UI_ListBox() override;

  // The rows, each an entry: its text, check mark and content.
  const ItemModel& GetItems() const { return mRows; }
  std::size_t GetItemCount() const { return static_cast<std::size_t>(mRows.GetRowCount()); }
  // The row's own object; null for a row of text alone, or if there is no such row.
  UI_ListBoxItem* GetItem(std::size_t index) const;
  // Empty if there is no such row.
  const qelcore::UTF16String& GetItemText(std::size_t index) const;
  // GetItemCount() if the row is not in the list.
  std::size_t GetItemIndex(const UI_ListBoxItem& item) const;

  // Answers the new row's index.
  std::size_t AppendItem(const qelcore::UTF16String& text);
  void AppendItem(UI_ListBoxItemSharedPtr item);
  void AppendItemSet(std::vector<UI_ListBoxItemSharedPtr> items);
  // Text rows, one for each text, or for each entry; an entry's content is not shown.
  void AppendItems(std::vector<qelcore::UTF16String> texts);
  void AppendItems(std::vector<ItemData> rows);
  // An index past the end appends.
  void InsertItem(std::size_t index, UI_ListBoxItemSharedPtr item);
  void InsertItemSet(std::size_t index, std::vector<UI_ListBoxItemSharedPtr> items);
  // With check boxes: whether the row's box is ticked. Ignores an index that has no row.
  bool IsItemChecked(std::size_t index) const;
  void SetItemChecked(std::size_t index, bool checked);
  // These keep the selection on the rows that stay.
  void RemoveItem(std::size_t index);
  void RemoveAllItems();

  // With `exclusive` the other rows are deselected. With `reveal` the row is scrolled into view.
  // Ignores an index that has no row.
  void SelectItem(std::size_t index, bool exclusive, bool reveal,
                  Notify notify = Notify::kSilently);
  void DeselectItem(std::size_t index);
  void DeselectAllItems();
  const Selection& GetSelectedItems() const { return mSelection; }
  void SetItemSelectedCallback(SelectionCallback callback) { mCallback = std::move(callback); }

  // Whether the user may leave no row selected, select several, clear the selection by clicking
  // below the rows, and select with the keyboard. By default only the second is refused.
  void SetSupportNoneSelected(bool allowed) { mNoneSelected = allowed; }
  void SetSupportMultipleSelections(bool allowed) { mMultiple = allowed; }
  void SetSupportDeselectAllOnEmptyListClick(bool allowed) { mApronClick = allowed; }
  void SetSelectWithKeyboard(bool allowed) { mKeyboard = allowed; }

  // The length of a text row; by default that of a line of the font and some room.
  void SetRowHeight(float height);
  float GetRowHeight() const;
  void SetDisplayBorder(bool border);
  bool GetDisplayBorder() const { return mBorder; }
  // A line between rows.
  void SetShowDivider(bool divider) { Restyle(mDivider, divider); }
  bool IsHorizontal() const { return mHorizontal; }

  // The size that shows all rows and the frame: the widest row and their total height, or the
  // reverse for a horizontal list.
  RectF32 GetMaxSize() const;
  // The width of a text row's text, in the list's font.
  float GetTextWidth(std::size_t index) const;
  // The greatest width of the texts of `rows` in the list's font, as GetTextWidth measures a row's:
  // for rows about to be appended, measured in one walk where they lie together.
  float GetWidestTextWidth(std::span<const ItemData> rows) const;
  // What a text row takes across beside its text: its insets, its check box and the list's frame.
  float GetTextRoom() const;
  // What the list's frame takes, across and along alike: both of its sides.
  float GetFrameRoom() const;
  // The length along the list of all rows and the frame: GetMaxSize's height for a vertical list,
  // its width for a horizontal one; this measures no text of a vertical list.
  float GetRowsLength() const;
  // The frame of a row in the list's coordinates, scrolled as it is shown.
  RectF32 GetItemRect(std::size_t index) const;
  // The row under a point of the list, or GetItemCount().
  std::size_t GetItemAt(PointF32 point) const;

  // For the rows with content.
  void ItemChanged(UI_ListBoxItem& item);

  bool UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(ui::UI_Node* target, const ui::KeyboardEvent& event) override;
  bool UI_WantsKeyboardFocus() const override { return true; }

 protected:
  QWidget* GetChildArea() const override;
  void UI_SizeChanged(const RectF32& area) override;
  void FontChanged() override;
  void MatrixChanged() override;

 private:
  class RowArea;
  class ViewportWatcher;
  friend class RowArea;
  friend class ViewportWatcher;

  QScrollArea& Scroller() const;
  void Adopt(UI_ListBoxItem& item);
  void Release(UI_ListBoxItem& item);
  const ItemData& Row(std::size_t index) const { return mRows.GetItem(static_cast<int>(index)); }
  static UI_ListBoxItem* ContentOf(const ItemData& row);
  void Inserted(std::size_t index, std::size_t count);
  // Recomputes the rows' places after a change, and places the content of the rows.
  void Arrange() const;
  void ArrangeLater();
  // Fill mStarts for the rows, and answer where the last ends.
  float PlaceEvenRows(std::size_t count) const;
  float PlaceRows(std::size_t count, float across) const;
  float RowLength(const ItemData& row) const;
  float TextWidthOf(const ItemData& row) const;
  static float TextWidthOf(const ItemData& row, const QFontMetricsF& metrics);
  float ViewportWidth() const;
  float Scale() const;
  void Paint(QWidget& area, const QRect& exposed) const;
  // A change by the user also sends the change message.
  void ChangeSelection(Selection selection, bool reveal, std::size_t focus,
                       utility::ModKeys modKeys, bool byUser = false);
  void Reveal(std::size_t index);
  void ClickRow(std::size_t index, utility::ModKeys modKeys);
  void MoveTo(std::size_t index, utility::ModKeys modKeys);
  std::size_t TypeAhead(char16_t character) const;
  std::size_t RowsPerPage() const;

  ItemModel mRows;
  std::size_t mContentRows = 0;  // Of them, those with an object of their own.
  Selection mSelection;
  SelectionCallback mCallback;
  // Where each row starts along the list, and where the last ends; valid unless mArrangeNeeded.
  mutable std::vector<float> mStarts;
  // The row height of rows placed evenly in mStarts, or -1 where they were not.
  mutable float mEvenRowHeight = -1;
  mutable bool mArrangeNeeded = false;
  std::size_t mAnchor = 0;
  std::size_t mCursor = 0;
  float mRowHeight = 0;
  bool mHorizontal;
  bool mCheckboxes;
  bool mWrap;
  bool mBorder = true;
  bool mDivider = false;
  bool mNoneSelected = true;
  bool mMultiple = false;
  bool mApronClick = true;
  bool mKeyboard = true;
};

using UI_ListBoxSharedPtr = boost::intrusive_ptr<UI_ListBox>;

}  // namespace qelui::controls
