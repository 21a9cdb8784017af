// How a list box follows the mouse and the keys: clicks with their modifiers, the arrows, Home,
// End, the page keys and the first letter of a row.

#include <qelui/controls/UI_ListBox.h>

#include <qelui/qt/Peer.h>

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace qelui::controls {
namespace {

bool StartsWithFolded(const qelcore::UTF16String& text, char16_t character) {
  if (text.empty()) return false;
  const QChar first(text.front());
  return first.toCaseFolded() == QChar(character).toCaseFolded();
}

}  // namespace

void UI_ListBox::ClickRow(std::size_t index, utility::ModKeys modKeys) {
  if (index >= GetItemCount()) {
    if (mApronClick && mNoneSelected) ChangeSelection({}, false, mCursor, modKeys, true);
    return;
  }
  if (mCheckboxes) SetItemChecked(index, !IsItemChecked(index));
  if (mMultiple && modKeys.Test(utility::kShiftKey)) {
    Selection selection;
    const auto [low, high] = std::minmax(mAnchor, index);
    for (std::size_t row = low; row <= high && row < GetItemCount(); ++row) {
      selection.insert(row);
    }
    ChangeSelection(std::move(selection), true, index, modKeys, true);
    return;
  }
  mAnchor = index;
  if (mMultiple && modKeys.Test(utility::kCommandKey)) {
    Selection selection = mSelection;
    if (!selection.erase(index)) selection.insert(index);
    if (selection.empty() && !mNoneSelected) return;
    ChangeSelection(std::move(selection), true, index, modKeys, true);
    return;
  }
  ChangeSelection({index}, true, index, modKeys, true);
}

void UI_ListBox::MoveTo(std::size_t index, utility::ModKeys modKeys) {
  if (GetItemCount() == 0) return;
  index = std::min(index, GetItemCount() - 1);
  if (mMultiple && modKeys.Test(utility::kShiftKey)) {
    Selection selection;
    const auto [low, high] = std::minmax(mAnchor, index);
    for (std::size_t row = low; row <= high; ++row) {
      selection.insert(row);
    }
    ChangeSelection(std::move(selection), true, index, modKeys, true);
    return;
  }
  mAnchor = index;
  ChangeSelection({index}, true, index, modKeys, true);
}

std::size_t UI_ListBox::RowsPerPage() const {
  const float page = ViewportWidth() > 0 ? (mHorizontal ? Scroller().viewport()->width()
                                                        : Scroller().viewport()->height()) /
                                               Scale()
                                         : 0;
  return std::max<std::size_t>(1, static_cast<std::size_t>(page / GetRowHeight()));
}

std::size_t UI_ListBox::TypeAhead(char16_t character) const {
  const std::size_t count = GetItemCount();
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t index = (mCursor + step) % count;
    if (StartsWithFolded(GetItemText(index), character)) return index;
  }
  return count;
}

bool UI_ListBox::UI_DoMouseEvent(ui::UI_Node* target, const ui::MouseEvent& event) {
  if (!event.IsPrimaryPress() || UI_IsDisabled()) {
    return UI_ControlView::UI_DoMouseEvent(target, event);
  }
  // The press reaches the list before the content of a row, which keeps it.
  const PointF32 point =
      target == this ? event.GetPosition() : UI_GlobalToLocalF(event.globalPosition);
  const QScrollArea& scroller = Scroller();
  const QPoint inViewport = scroller.viewport()->mapFromGlobal(
      QPoint(static_cast<int>(event.globalPosition.x), static_cast<int>(event.globalPosition.y)));
  if (!scroller.viewport()->rect().contains(inViewport)) {
    return UI_ControlView::UI_DoMouseEvent(target, event);
  }
  const auto self = UI_Retain();
  // A press on the list, or on a row's own view beside its controls, brings the keys here.
  const bool onRow = target && target->UI_GetParentNode() == this;
  if ((target == this || onRow) && !UI_HasKeyboardFocus()) {
    UI_GainKeyboardFocus(ui::FocusReason::kClick);
  }
  ClickRow(GetItemAt(point), event.GetModKey());
  return target == this;
}

bool UI_ListBox::UI_DoKeyboardEvent(ui::UI_Node* target, const ui::KeyboardEvent& event) {
  if (target != this || !event.IsKeyDown() || !mKeyboard || GetItemCount() == 0) {
    return UI_ControlView::UI_DoKeyboardEvent(target, event);
  }
  const auto self = UI_Retain();
  const std::size_t last = GetItemCount() - 1;
  const bool none = mSelection.empty();
  using enum ui::KeyboardCode;
  const ui::KeyboardCode back = mHorizontal ? kLeft : kUp;
  const ui::KeyboardCode forward = mHorizontal ? kRight : kDown;
  const utility::ModKeys keys = event.GetModKey();
  if (event.code == back) {
    MoveTo(none ? last : (mCursor == 0 ? 0 : mCursor - 1), keys);
  } else if (event.code == forward) {
    MoveTo(none ? 0 : std::min(mCursor + 1, last), keys);
  } else if (event.code == kHome) {
    MoveTo(0, keys);
  } else if (event.code == kEnd) {
    MoveTo(last, keys);
  } else if (event.code == kPageUp) {
    MoveTo(mCursor > RowsPerPage() ? mCursor - RowsPerPage() : 0, keys);
  } else if (event.code == kPageDown) {
    MoveTo(std::min(mCursor + RowsPerPage(), last), keys);
  } else if (event.code == kSpace && mCheckboxes && mCursor <= last) {
    SetItemChecked(mCursor, !IsItemChecked(mCursor));
  } else if (event.character > u' ' && !keys.Test(utility::kCommandKey)) {
    const std::size_t found = TypeAhead(event.character);
    if (found > last) return false;
    MoveTo(found, {});
  } else {
    return UI_ControlView::UI_DoKeyboardEvent(target, event);
  }
  return true;
}

}  // namespace qelui::controls
