/*
 * Keeps the rows of a list, and the selection, cursor and anchor that refer to them by number.
 * Whatever adds or removes rows changes the item model first, then renumbers those three, asks for
 * a new arrangement, and calls the selection callback last, when all of it agrees again. A row
 * object passes through Adopt on its way in and Release on its way out, which keep its back
 * pointer and its content's place among the children. Selecting and deselecting by index go
 * through ChangeSelection.
 */
#include <qelui/controls/UI_ListBox.h>

#include <qelui/qt/Peer.h>

#include <QPaintEvent>
#include <QScrollArea>

#include <algorithm>
#include <utility>

namespace qelui::controls {

// The widget that scrolls: it is as long as all rows, draws the text rows and the selection, and
// holds the content of the rows that have their own.
class UI_ListBox::RowArea : public QWidget {
 public:
  // Unfilled, the area lets the viewport's base colour show behind the rows.
  explicit RowArea(const UI_ListBox& list) : mList(list) { setAutoFillBackground(false); }

 private:
  void paintEvent(QPaintEvent* event) override { mList.Paint(*this, event->rect()); }

  const UI_ListBox& mList;
};

// Qt lays the viewport out only once the scroll area has been resized: the rows follow it then.
class UI_ListBox::ViewportWatcher : public QObject {
 public:
  ViewportWatcher(UI_ListBox& list, QObject& parent) : QObject(&parent), mList(list) {}

 private:
  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      // Arrange does nothing unless the flag is set. Setting it here, rather than calling
      // ArrangeLater, places the rows within the resize itself.
      mList.mArrangeNeeded = true;
      mList.Arrange();
    }
    // The viewport still gets the event.
    return false;
  }

  UI_ListBox& mList;
};

UI_ListBoxItem::UI_ListBoxItem(qelcore::UTF16String text) : mText(std::move(text)) {}

UI_ListBoxItem::~UI_ListBoxItem() = default;

void UI_ListBoxItem::SetText(qelcore::UTF16String text) {
  if (text == mText) return;
  mText = std::move(text);
  // A row in no list just keeps the text; InsertItemSet copies it into the entry later.
  if (mListBox) mListBox->ItemChanged(*this);
}

void UI_ListBoxItem::SetContent(ui::UI_SubViewSharedPtr content) {
  mContent = std::move(content);
  mHeight = mContent ? mContent->UI_GetLocalRectF(/*inParent=*/false).height : 0;
  if (mListBox) mListBox->ItemChanged(*this);
}

void UI_ListBoxItem::SetHeight(float height) {
  if (height == mHeight) return;
  mHeight = height;
  if (mListBox) mListBox->ItemChanged(*this);
}

UI_ListBox::UI_ListBox(bool horizontal, bool useCheckboxes, bool /*showIcons*/, bool wrapItems)
    : UI_ControlView(qt::MakePeer<QScrollArea>),
      mHorizontal(horizontal),
      mCheckboxes(useCheckboxes),
      mWrap(wrapItems) {
  UI_SetAccessibleRole(ui::AccessibleRole::kList);
  QScrollArea& scroller = Scroller();
  // The scroll area takes ownership of the row area.
  scroller.setWidget(new RowArea(*this));
  // Arrange sizes the area itself, from the length of the rows.
  scroller.setWidgetResizable(false);
  scroller.setFocusPolicy(Qt::StrongFocus);
  scroller.setFrameShape(QFrame::StyledPanel);
  scroller.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
  scroller.setVerticalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
  scroller.viewport()->installEventFilter(
      new ViewportWatcher(*this, qt::PeerBase::Of(*this).Context()));
  scroller.viewport()->setBackgroundRole(QPalette::Base);
  scroller.viewport()->setAutoFillBackground(true);
  // Needs the row area in place, since it sets the font there; it also asks for the first
  // arrangement.
  FontChanged();
}

UI_ListBox::~UI_ListBox() {
  // Others may hold row objects for longer than the list lives. Their back pointers are cleared so
  // that a later SetText does not call into a list that is gone. A list of text rows alone skips
  // the walk.
  for (int index = 0; mContentRows != 0 && index < mRows.GetRowCount(); ++index) {
    if (UI_ListBoxItem* item = ContentOf(mRows.GetItem(index))) item->mListBox = nullptr;
  }
}

UI_ListBoxItem* UI_ListBox::ContentOf(const ItemData& row) {
  // The cast relies on InsertItemSet being the one place that stores content, and on AppendItems
  // clearing what its entries bring along.
  return static_cast<UI_ListBoxItem*>(row.content.get());
}

QScrollArea& UI_ListBox::Scroller() const { return qt::PeerOf<QScrollArea>(*this); }

QWidget* UI_ListBox::GetChildArea() const { return Scroller().widget(); }

UI_ListBoxItem* UI_ListBox::GetItem(std::size_t index) const {
  return index < GetItemCount() ? ContentOf(Row(index)) : nullptr;
}

const qelcore::UTF16String& UI_ListBox::GetItemText(std::size_t index) const {
  // Static, so that the reference returned for a missing row stays valid.
  static const qelcore::UTF16String kNone;
  return index < GetItemCount() ? Row(index).text : kNone;
}

bool UI_ListBox::IsItemChecked(std::size_t index) const {
  return index < GetItemCount() && Row(index).checked;
}

void UI_ListBox::SetItemChecked(std::size_t index, bool checked) {
  if (index >= GetItemCount() || Row(index).checked == checked) return;
  // Rows are read-only in place, so a changed copy is put back. The row's length does not depend
  // on the check mark, and a repaint is enough.
  ItemData row = Row(index);
  row.checked = checked;
  mRows.Set({static_cast<int>(index)}, std::move(row));
  Scroller().widget()->update();
}

std::size_t UI_ListBox::AppendItem(const qelcore::UTF16String& text) {
  AppendItems({text});
  return GetItemCount() - 1;
}

void UI_ListBox::AppendItem(UI_ListBoxItemSharedPtr item) {
  InsertItem(GetItemCount(), std::move(item));
}

void UI_ListBox::AppendItemSet(std::vector<UI_ListBoxItemSharedPtr> items) {
  InsertItemSet(GetItemCount(), std::move(items));
}

// Rows of text alone are entries, and nothing more: a list of many holds no object for each.
void UI_ListBox::AppendItems(std::vector<qelcore::UTF16String> texts) {
  std::vector<ItemData> rows(texts.size());
  for (std::size_t index = 0; index < texts.size(); ++index) {
    rows[index].text = std::move(texts[index]);
  }
  AppendItems(std::move(rows));
}

void UI_ListBox::AppendItems(std::vector<ItemData> rows) {
  if (rows.empty()) return;
  // Counted before the rows are moved away.
  const std::size_t count = rows.size();
  for (ItemData& row : rows) {
    // ContentOf would take any content here for a UI_ListBoxItem, though it was neither adopted
    // nor counted in mContentRows.
    row.content = nullptr;
  }
  const std::size_t first = GetItemCount();
  mRows.Insert({}, static_cast<int>(first), std::move(rows));
  Inserted(first, count);
}

void UI_ListBox::InsertItem(std::size_t index, UI_ListBoxItemSharedPtr item) {
  std::vector<UI_ListBoxItemSharedPtr> items;
  items.push_back(std::move(item));
  InsertItemSet(index, std::move(items));
}

void UI_ListBox::InsertItemSet(std::size_t index, std::vector<UI_ListBoxItemSharedPtr> items) {
  std::erase(items, nullptr);
  if (items.empty()) return;
  std::vector<ItemData> rows;
  rows.reserve(items.size());
  for (const UI_ListBoxItemSharedPtr& item : items) {
    // A row that is already in a list leaves it first, so `index` counts the rows without it: in
    // A, B, C, inserting A at 1 gives B, A, C.
    Adopt(*item);
    rows.push_back({.text = item->mText, .content = item});
  }
  mContentRows += items.size();
  // Adopting a row of this list itself may have taken it out first.
  index = std::min(index, GetItemCount());
  mRows.Insert({}, static_cast<int>(index), std::move(rows));
  Inserted(index, items.size());
}

void UI_ListBox::Adopt(UI_ListBoxItem& item) {
  // This comes first because RemoveItem ends in Release, which clears mListBox and takes the
  // content from the old list's children. It may also call the old list's selection callback.
  if (item.mListBox) item.mListBox->RemoveItem(item.mListBox->GetItemIndex(item));
  item.mListBox = this;
  // No viewport has this width, so the next Arrange is sure to call WidthChanged.
  item.mWidth = -1;
  if (item.mContent) {
    ChildPushBack(item.mContent);
    item.mContent->UI_Show(true);
  }
}

std::size_t UI_ListBox::GetItemIndex(const UI_ListBoxItem& item) const {
  const std::size_t count = GetItemCount();
  for (std::size_t index = 0; index < count; ++index) {
    if (Row(index).content == &item) return index;
  }
  return count;
}

void UI_ListBox::Release(UI_ListBoxItem& item) {
  if (item.mContent) ChildRemove(item.mContent);
  item.mListBox = nullptr;
}

// Shifts the selection past the new rows: the same rows stay selected, under new numbers.
void UI_ListBox::Inserted(std::size_t index, std::size_t count) {
  Selection shifted;
  for (std::size_t row : mSelection) {
    // Two rows inserted at 1 turn a selection of 0 and 3 into 0 and 5.
    shifted.insert(row < index ? row : row + count);
  }
  const bool changed = shifted != mSelection;
  mSelection = std::move(shifted);
  // The count includes the new rows already, so it exceeds `count` only if the list had rows
  // before. In a list that was empty the cursor stays at 0 instead of moving past the end.
  if (mCursor >= index && GetItemCount() > count) mCursor += count;
  if (mAnchor >= index && GetItemCount() > count) mAnchor += count;
  ArrangeLater();
  if (changed && mCallback) mCallback(utility::GetCurrentModKeys());
}

void UI_ListBox::RemoveItem(std::size_t index) {
  if (index >= GetItemCount()) return;
  // The entry may hold the last reference to the object, which Release still needs after the entry
  // is gone.
  const UI_ListBoxItemSharedPtr item = ContentOf(Row(index));
  mRows.Remove({}, static_cast<int>(index), 1);
  if (item) {
    --mContentRows;
    Release(*item);
  }

  Selection shifted;
  for (std::size_t row : mSelection) {
    // Removing row 2 turns a selection of 1, 2 and 4 into 1 and 3.
    if (row != index) shifted.insert(row < index ? row : row - 1);
  }
  const bool changed = shifted != mSelection;
  mSelection = std::move(shifted);
  // A cursor on the removed row keeps its number and so lands on the row that followed, or past
  // the end if there was none; Paint checks for that.
  if (mCursor > index) --mCursor;
  if (mAnchor > index) --mAnchor;
  ArrangeLater();
  if (changed && mCallback) mCallback(utility::GetCurrentModKeys());
}

void UI_ListBox::RemoveAllItems() {
  // These references keep the objects alive between the reset of the model and their release.
  std::vector<UI_ListBoxItemSharedPtr> contents;
  for (std::size_t index = 0; mContentRows != 0 && index < GetItemCount(); ++index) {
    if (UI_ListBoxItem* item = ContentOf(Row(index))) contents.emplace_back(item);
  }
  mRows.Reset();
  mContentRows = 0;
  for (const UI_ListBoxItemSharedPtr& item : contents) {
    Release(*item);
  }
  const bool changed = !mSelection.empty();
  mSelection.clear();
  mCursor = mAnchor = 0;
  ArrangeLater();
  if (changed && mCallback) mCallback(utility::GetCurrentModKeys());
}

void UI_ListBox::SelectItem(std::size_t index, bool exclusive, bool reveal, Notify notify) {
  if (index >= GetItemCount()) return;
  // What the user may do is not consulted: without `exclusive` the row joins the others even if
  // mMultiple is off.
  Selection selection = exclusive ? Selection() : mSelection;
  selection.insert(index);
  mAnchor = index;
  ChangeSelection(std::move(selection), reveal, index, utility::GetCurrentModKeys(),
                  notify == Notify::kAsTheUser);
}

void UI_ListBox::DeselectItem(std::size_t index) {
  Selection selection = mSelection;
  // Erasing a row that is not selected changes nothing, and ChangeSelection then calls nobody.
  selection.erase(index);
  ChangeSelection(std::move(selection), false, mCursor, utility::GetCurrentModKeys());
}

void UI_ListBox::DeselectAllItems() {
  ChangeSelection({}, false, mCursor, utility::GetCurrentModKeys());
}

void UI_ListBox::ChangeSelection(Selection selection, bool reveal, std::size_t focus,
                                 utility::ModKeys modKeys, bool byUser) {
  // The cursor moves and the row is revealed even if the selection turns out to be the same, hence
  // the comparison only after the repaint is requested.
  mCursor = focus;
  if (reveal) Reveal(focus);
  Scroller().widget()->update();
  if (selection == mSelection) return;
  // Stored before the callback, which may ask for the selected rows.
  mSelection = std::move(selection);
  // The callback may drop the last other reference to the list, which is used again below it.
  const auto self = UI_Retain();
  if (mCallback) mCallback(modKeys);
  if (byUser) SendValueChangedMessage(modKeys);
}

}  // namespace qelui::controls
