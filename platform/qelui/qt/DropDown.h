#pragma once

#include <qelui/controls/PopupMenu.h>
#include <qelui/paint/Font.h>

#include <functional>
#include <vector>

class QWidget;

namespace qelui::paint {
class ImageInterface;
}

namespace qelui::qt {

// What a popup's menu shows. The images must live for as long as it is open.
struct DropDownContents {
  controls::PopupItemList items;
  // One for each item; null where there is none.
  std::vector<const paint::ImageInterface*> icons;
  int current = controls::kNoItem;
  const paint::ImageInterface* selectionIcon = nullptr;
  controls::PopupMenuStyle style;
  paint::FontP font;
  int leastRowHeight = 0;
  bool searchable = false;
};

// Shows a list of the items below `anchor` or, for want of room, above it, and returns at once. The
// menu is a child of `anchor`, and deletes itself when it closes. If the user has chosen an item,
// `choose` is then called with its index; it must not throw, and may destroy `anchor`.
QWidget* OpenDropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose);

}  // namespace qelui::qt
