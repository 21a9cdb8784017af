/*
 * Keeps a popup's current entry, its shown text and its optional text field in step. The text
 * lives in mField if there is one and in mText otherwise, while mValue is the current entry's
 * index, or kNoItem when the text belongs to no entry. Changes made by code end in Show, changes
 * to the rows arrive in ItemsChanged, and typing arrives in FieldEdited, which looks for a
 * matching entry.
 */
#include <qelui/controls/UI_Popup.h>

#include <qelui/controls/UI_NumberEdit.h>
#include <qelui/qt/Peer.h>
#include <qelui/qt/PopupPeer.h>
#include <qelui/utility/PainterImageResourceCache.h>

#include <algorithm>
#include <limits>
#include <utility>

// The popup's entries, its value and its field. Input and the look each have a file.

namespace qelui::controls {

using qelcore::UTF16String;

UI_Popup::UI_Popup(PopupType type)
    : UI_InteractiveControlView(qt::MakePeer<qt::PopupPeer>), mType(type) {
  if (type == PopupType::kEditable) AdoptField(new UI_TextEdit);
  if (type == PopupType::kEditableNumber) AdoptField(new UI_NumberEdit);
  // Comes after the field is adopted, because the call is passed on to the field if there is one.
  // The qualified name makes plain that no override in a derived class runs during construction.
  UI_Popup::SetWantsKeyboardFocus(true);
  mItemsListener =
      mItems.NotifyWhenChanged([this](const ItemChange& change) { ItemsChanged(change); });
}

UI_Popup::~UI_Popup() = default;

qt::PopupPeer& UI_Popup::GetPopupPeer() const { return qt::PeerOf<qt::PopupPeer>(*this); }

int UI_Popup::AddItem(UTF16String text, UTF16String iconName) {
  return AddItem({.text = std::move(text), .iconName = std::move(iconName)});
}

int UI_Popup::AddItem(UTF16String text, const paint::ColorRGBA& color) {
  return AddItem({.text = std::move(text), .color = color});
}

int UI_Popup::AddItem(PopupItemDescriptor item) { return mItems.Append(std::move(item)); }

void UI_Popup::DeleteAllItems() {
  mItems.Reset();
  mValue = kNoItem;
  // Without a field the shown text is cleared as well; a field keeps what it holds.
  if (!mField) Show(kNoItem, {});
}

void UI_Popup::SetItemString(int index, UTF16String text) {
  mItems.SetText(index, std::move(text));
}

void UI_Popup::DisableItem(int index, bool disabled) { mItems.SetDisabled(index, disabled); }

void UI_Popup::EnableAllItems() {
  for (int index = 0; HasItem(index); ++index) {
    DisableItem(index, false);
  }
}

// The current entry follows its row; one that goes leaves its text shown.
void UI_Popup::ItemsChanged(const ItemChange& change) {
  // An open menu would show outdated rows, so it closes for changes at any level. Those below a
  // parent then end here, since mValue counts top-level rows.
  GetPopupPeer().CloseMenu();
  if (!change.parent.empty()) return;
  using Kind = ItemChange::Kind;
  if (change.kind == Kind::kReset || (change.kind == Kind::kRemoved && change.Touches(mValue))) {
    mValue = kNoItem;
  } else if (change.kind == Kind::kInserted && change.first <= mValue) {
    // With entry 3 current, two rows inserted at 1 make it 5, and so do two inserted at 3 itself.
    // Two rows removed at 0 make it 1.
    mValue += change.count;
  } else if (change.kind == Kind::kRemoved && change.first < mValue) {
    mValue -= change.count;
  } else if (change.kind == Kind::kChanged && change.Touches(mValue)) {
    // Setting the same index again fetches the row's new text.
    SetValue(mValue);
  }
  UI_Invalidate();
}

// Of entries with the same text, the current one stays current.
int UI_Popup::FindItem(std::u16string_view text) const {
  // Empty text means no entry, even if an entry has an empty text.
  if (text.empty()) return kNoItem;
  if (HasItem(mValue) && mItems.GetItem(mValue).text == text) return mValue;
  for (int index = 0; HasItem(index); ++index) {
    if (mItems.GetItem(index).text == text) return index;
  }
  return kNoItem;
}

void UI_Popup::SetValue(int index, Notify notify) {
  // A change on the user's behalf is wrapped in an edit, within which the inner call does the
  // actual setting. If the index is already current or has no entry, there is nothing to report
  // and the plain path below is taken.
  if (notify == Notify::kAsTheUser && index != mValue && HasItem(index)) {
    return EditAtOnce({}, [&] { SetValue(index); });
  }
  // An index that is neither an entry nor kNoItem changes nothing.
  if (HasItem(index)) Show(index, mItems.GetItem(index).text);
  if (index == kNoItem) Show(kNoItem, {});
}

void UI_Popup::SetValueString(const UTF16String& text, Match match) {
  // Text that matches no entry is still shown, with kNoItem as the value.
  Show(match == Match::kSelectEntry ? FindItem(text) : kNoItem, text);
}

const UTF16String& UI_Popup::GetValueString() const { return mField ? mField->GetValue() : mText; }

void UI_Popup::Show(int index, const UTF16String& text) {
  SetValueKnown();
  // The index is stored before the texts are compared, because two entries may share a text:
  // moving between them changes the entry though the text stays the same.
  mValue = index;
  UI_Invalidate();
  if (text == GetValueString()) return;

  if (UI_NumberEdit* number = GetNumberEdit()) {
    // A text that does not parse as a number is handed on as NaN.
    number->SetValue(UI_NumberData::Parse(text).value_or(std::numeric_limits<double>::quiet_NaN()));
  } else if (mField) {
    mField->SetValue(text);
  } else {
    mText = text;
    GetPopupPeer().AnnounceValue(mText);
  }
}

PopupItemDescriptor UI_Popup::GetShownItem() const {
  // With a field, just its text is given, without the entry's icon or colour.
  return HasItem(mValue) && !mField ? mItems.GetItem(mValue)
                                    : PopupItemDescriptor{.text = GetValueString()};
}

UI_NumberEdit* UI_Popup::GetNumberEdit() const {
  return dynamic_cast<UI_NumberEdit*>(mField.get());
}

void UI_Popup::AdoptField(boost::intrusive_ptr<UI_TextEdit> field) {
  mField = std::move(field);
  mFieldListener = mField->NotifyWhenChangedInteractively(
      [this](const UI_InteractiveControlChangedMessage& message) { FieldEdited(message); });
  ChildPushBack(mField);
  mField->UI_Show(true);
  // Qt passes the focus on to the field's widget whenever the popup's own widget is given it.
  GetPopupPeer().setFocusProxy(mField->UI_GetPlatformView());
}

void UI_Popup::FieldEdited(const UI_InteractiveControlChangedMessage& message) {
  // Those who are told of the edit may let go of the popup, so it holds on to itself until the
  // end.
  const auto self = UI_Retain();
  if (!self) return;
  // Typing the exact text of an entry makes that entry current; other text leaves none current.
  mValue = FindItem(GetValueString());

  const InteractiveChange change = message.GetChangeMessage();
  if (change != InteractiveChange::kFinish) {
    SendInteractiveChange({*this, change, message.GetModKeys()});
    return;
  }
  // The number has just been limited and rounded, which is news to those who follow the typing.
  if (GetNumberEdit()) ContinueInteractiveChange();
  FinishEdit();
}

void UI_Popup::EditSelectAll() {
  if (!mField) return;
  // A reference of its own keeps the field alive through the focus change, which can run other
  // code.
  const auto field = mField;
  field->UI_GainKeyboardFocus(ui::FocusReason::kClick);
  field->SelectAll();
}

void UI_Popup::SetWantsKeyboardFocus(bool wantsFocus) {
  // With a field, the focus belongs to it, so this and the two methods below ask the field instead
  // of the popup.
  if (mField) return mField->SetWantsKeyboardFocus(wantsFocus);
  UI_InteractiveControlView::SetWantsKeyboardFocus(wantsFocus);
}

bool UI_Popup::UI_WantsKeyboardFocus() const {
  return mField ? mField->UI_WantsKeyboardFocus()
                : UI_InteractiveControlView::UI_WantsKeyboardFocus();
}

bool UI_Popup::UI_GainKeyboardFocus(ui::FocusReason reason) {
  return mField ? mField->UI_GainKeyboardFocus(reason)
                : UI_InteractiveControlView::UI_GainKeyboardFocus(reason);
}

}  // namespace qelui::controls
