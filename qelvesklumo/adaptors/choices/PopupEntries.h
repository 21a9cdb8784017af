#pragma once

#include <qelvesklumo/adaptors/choices/PopupItem.h>
#include <qelvesklumo/view/widget/AdapterTies.h>
#include <qelvesklumo/view/widget/FactoryToken.h>

#include <optional>
#include <vector>

namespace qelui::controls {
class UI_Popup;
}

namespace qelvesklumo {

// Fills a popup with items, and keeps them in step with the cells that they name. An item has the
// index of its entry in the popup; entries that others append have no item.
class PopupEntries {
 public:
  // `popup` must outlive this object.
  PopupEntries(qelui::controls::UI_Popup& popup, const FactoryToken& token)
      : mPopup(popup), mToken(token) {}
  PopupEntries(const PopupEntries&) = delete;
  PopupEntries& operator=(const PopupEntries&) = delete;

  // Replaces all the popup's entries, and leaves none current. The cells of the earlier items are
  // no longer followed.
  void SetItems(std::vector<PopupItem> items);

  // Disables the first value item for each of `values`, now and in later lists, and enables the
  // other value items. Ignores anything but an array.
  void SetDisabledItems(const any_regular_t& values);

  bool IsEmpty() const { return mEntries.empty(); }
  // Null if there is no such item.
  const PopupItem* GetItem(int index) const;
  // The first item of any kind that has `value`.
  std::optional<int> Find(const any_regular_t& value) const;

  // Does what the action item at `index` stands for. That may replace the items or release the
  // view, and its errors pass through.
  void RunAction(int index) const;

 private:
  struct Entry : PopupItem {
    // What the action is given: the item's value, or else that of its "bind" cell.
    any_regular_t actionValue;
    dictionary_t contributing;
  };

  void Append(PopupItem item);
  // Follows the value, the contributing values and the invariants of the item's "bind" cell.
  void AttachItemCells(int index);
  void ApplyDisabledValues();

  qelui::controls::UI_Popup& mPopup;
  FactoryToken mToken;
  std::vector<Entry> mEntries;
  array_t mDisabledValues;
  std::optional<AdapterTies> mItemTies;
};

}  // namespace qelvesklumo
