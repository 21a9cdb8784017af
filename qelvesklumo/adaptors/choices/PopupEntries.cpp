/*
 * Keeps three things aligned: the popup's rows, mEntries and the ties to the cells that items
 * name. SetItems rebuilds them together, and each callback finds its entry by the index that it
 * had when it was appended. Cells feed the stored arguments that RunAction later hands to the
 * action, while a separate list of disabled values outlives each set of items and is applied again
 * to the next.
 */
#include <qelvesklumo/adaptors/choices/PopupEntries.h>

#include <qelui/controls/UI_Popup.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/ButtonAction.h>
#include <qelvesklumo/view/widget/FollowCell.h>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <algorithm>

namespace qelvesklumo {

void PopupEntries::SetItems(std::vector<PopupItem> items) {
  // Goes first: emplace destroys the earlier ties, whose callbacks hold indices into the list that
  // is about to be cleared.
  mItemTies.emplace(mToken.mViewHolder->GetHandle());
  mEntries.clear();
  mPopup.DeleteAllItems();
  for (PopupItem& item : items) {
    Append(std::move(item));
  }
  // Needs the complete list, since it looks for the first match of each disabled value.
  ApplyDisabledValues();
}

void PopupEntries::Append(PopupItem item) {
  const int index = item.row.color ? mPopup.AddItem(item.row.text, *item.row.color)
                                   : mPopup.AddItem(item.row.text, item.row.iconName);
  mPopup.DisableItem(index, item.kind == PopupItemKind::kCustomItem);

  // The entry must be in mEntries before AttachItemCells, which reads it there by index.
  Entry& entry = mEntries.emplace_back(std::move(item));
  if (entry.bind) {
    AttachItemCells(index);
  } else {
    entry.actionValue = entry.value;
  }
}

void PopupEntries::AttachItemCells(int index) {
  const name_t cell = mEntries[index].bind;
  tamrel::sheet_t* found = FindOutputSheet(mToken, CellSheet::kPropertyModel, cell);
  if (!found) return;
  tamrel::sheet_t& sheet = *found;

  // The callbacks capture the index and not a reference to the entry, because appending further
  // items may move the vector's storage.
  const auto setValue = [this, index](const any_regular_t& value) {
    mEntries[index].actionValue = value;
  };
  const auto setContributing = [this, index](const dictionary_t& contributing) {
    mEntries[index].contributing = contributing;
  };
  const auto setEnabled = [this, index](bool enabled) { mPopup.DisableItem(index, !enabled); };

  AdapterTies& ties = *mItemTies;
  ties.Keep(sheet.monitor_value(cell, ties.Guard(setValue)));
  ties.Keep(sheet.monitor_contributing(cell, sheet.contributing(), ties.Guard(setContributing)));
  ties.Keep(sheet.monitor_invariant_dependent(cell, ties.Guard(setEnabled)));
}

void PopupEntries::SetDisabledItems(const any_regular_t& values) {
  if (values.cast(mDisabledValues)) ApplyDisabledValues();
}

void PopupEntries::ApplyDisabledValues() {
  // The flags are collected first so that each value item gets one call, which also enables those
  // no longer listed. With the item values a, b, a and the disabled value a, the flags are true,
  // false, false: the second a stays enabled. Action items are passed over, as their state comes
  // from their cells.
  std::vector<bool> disabled(mEntries.size());
  for (const any_regular_t& value : mDisabledValues) {
    const auto found = std::ranges::find_if(mEntries, [&value](const Entry& entry) {
      return entry.kind == PopupItemKind::kValueItem && entry.value == value;
    });
    if (found != mEntries.end()) disabled[found - mEntries.begin()] = true;
  }
  for (int index = 0; index < std::ssize(mEntries); ++index) {
    if (mEntries[index].kind == PopupItemKind::kValueItem) {
      mPopup.DisableItem(index, disabled[index]);
    }
  }
}

const PopupItem* PopupEntries::GetItem(int index) const {
  return index >= 0 && index < std::ssize(mEntries) ? &mEntries[index] : nullptr;
}

std::optional<int> PopupEntries::Find(const any_regular_t& value) const {
  const auto found = std::ranges::find(mEntries, value, &PopupItem::value);
  if (found == mEntries.end()) return std::nullopt;
  return static_cast<int>(found - mEntries.begin());
}

// The index must be that of an existing entry; unlike GetItem, this does not check the range.
void PopupEntries::RunAction(int index) const {
  const Entry entry = mEntries[index];  // The action may destroy the original.
  const ButtonAction action = BindButtonAction(mToken, entry.bind, entry.bindOutput, entry.action);
  action(entry.actionValue, entry.contributing);
}

}  // namespace qelvesklumo
