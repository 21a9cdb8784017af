#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/paint/Geometry.h>

#include <functional>
#include <span>
#include <string_view>

namespace qelui::paint {
class ImageInterface;
}
namespace qelui::ui {
class UI_Node;
}

namespace qelui::dialogs {

// The picture of a row whose iconName is set, or null. Asked before the menu opens.
using MenuIconSupply = std::function<const paint::ImageInterface*(std::u16string_view iconName)>;

// Shows the rows of `entries` as a menu at `globalPosition`, in the window of `owner` (see
// GetDialogParent), and runs a nested event loop until the user has chosen or dismissed it. A row
// with children is a submenu, one without text a separator, a disabled row cannot be chosen, and
// the row at `checked` has a check mark; `icons` gives the rows their pictures. Texts are plain.
// Answers the path of the chosen row, or an empty one. Any callback may run meanwhile; `entries`
// must outlive the call, `owner` need not.
controls::ItemPath RunContextMenu(const ui::UI_Node* owner, const controls::ItemModel& entries,
                                  PointF32 globalPosition, const controls::ItemPath& checked = {},
                                  const MenuIconSupply& icons = {});
// The same, with a check mark at each row of `checked`.
controls::ItemPath RunContextMenu(const ui::UI_Node* owner, const controls::ItemModel& entries,
                                  PointF32 globalPosition,
                                  std::span<const controls::ItemPath> checked,
                                  const MenuIconSupply& icons = {});

}  // namespace qelui::dialogs
