#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelvesklumo/utility/Values.h>

#include <vector>

namespace qelvesklumo {

enum class PopupItemKind {
  kValueItem,   // Sets the widget's cell.
  kActionItem,  // Acts as a button does.
  kSeparatorItem,
  kCustomItem,  // Stands for any value that no other item has.
};

// One element of a menu's "items".
struct PopupItem {
  PopupItemKind kind = PopupItemKind::kSeparatorItem;
  // Its text, translated, and its icon or swatch.
  qelui::controls::ItemData row;
  any_regular_t value;

  // An item with any of these is an action item. See BindButtonAction.
  name_t action;
  name_t bind;
  name_t bindOutput;
};

// Throws bad_cast unless each element is a dictionary with a string as its "name". Any other key of
// the wrong type is ignored.
std::vector<PopupItem> ReadPopupItems(const array_t& items);

}  // namespace qelvesklumo
