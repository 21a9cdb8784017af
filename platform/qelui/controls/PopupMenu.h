#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/paint/Surface.h>

#include <vector>

// What the menu of a UI_Popup holds, and how it looks.
namespace qelui::controls {

// A popup's entries are those of any control.
using PopupItemDescriptor = ItemData;
using PopupItemList = std::vector<PopupItemDescriptor>;

// The rows of a custom-drawn menu: a column that marks the current entry, one for the icons and
// swatches, and the texts. Sizes are pixels; one that is not positive is left to the toolkit.
struct PopupIconMenuParameters {
  int selectionColumnWidth = 0;
  int iconColumnWidth = 0;
  int itemHeight = 0;
  int fontSize = 0;
  // Images that replace the check mark. The second is for dark themes.
  qelcore::UTF16String selectionIconName;
  qelcore::UTF16String selectionIconDarkName;
  // A line between the two columns and the texts.
  bool verticalSeparator = false;
};

struct PopupMenuStyle {
  // A heading above the entries, or empty.
  qelcore::UTF16String title;
  // A longer menu scrolls. If this is not positive, the screen sets the limit.
  int maximumHeight = 0;
  // The least width of the menu, which is never narrower than its popup.
  int minimumWidth = 0;
  // Without this the desktop's style draws the rows, and `rows` is ignored.
  bool customDrawn = true;
  // How a text too long for its row is cut.
  paint::TextTruncation truncation = paint::TextTruncation::kEndEllipsis;
  PopupIconMenuParameters rows;
};

}  // namespace qelui::controls
