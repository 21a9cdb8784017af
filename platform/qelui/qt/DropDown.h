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

// What a popup's menu shows. The model must live for as long as the menu is being opened; the menu
// then shows its Qt model, and is empty should that go first. The images must live for as long as
// the menu is open.
struct DropDownContents {
  const controls::ItemModel* items = nullptr;
  // One for each top row; null where there is none.
  std::vector<const paint::ImageInterface*> icons;
  int current = controls::kNoItem;
  const paint::ImageInterface* selectionIcon = nullptr;
  controls::PopupMenuStyle style;
  paint::FontP font;
  int leastRowHeight = 0;
  bool searchable = false;
};

// Shows a list of the top rows of the items below `anchor` or, for want of room, above it, and
// returns at once. The menu is a frameless tool window that belongs to `anchor` and deletes itself
// when it closes. It takes the keys while it is open, though the focus stays with `anchor`. A press
// outside it, Escape, Tab, the activation of another window or a move of `anchor`'s window close it
// without a choice; the press that closes it is not delivered if it is on `anchor`. If the user has
// chosen a row, `choose` is then called with its index; it must not throw, and may destroy
// `anchor`.
QWidget* OpenDropDown(QWidget& anchor, DropDownContents contents, std::function<void(int)> choose);

// The menu that is open, or null. At most one is: opening one closes another.
QWidget* GetOpenDropDown();

}  // namespace qelui::qt
