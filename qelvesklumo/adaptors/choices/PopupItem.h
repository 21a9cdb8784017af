#pragma once

#include <qelui/paint/Color.h>
#include <qelvesklumo/utility/Values.h>

#include <optional>
#include <string>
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
  std::string name;  // Not yet localized.
  std::string icon;
  std::optional<qelui::paint::ColorRGBA> color;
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
