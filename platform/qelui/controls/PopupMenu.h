#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/paint/Color.h>

#include <optional>
#include <vector>

// What the menu of a UI_Popup holds, and how it looks.
namespace qelui::controls {

// The index of no entry.
inline constexpr int kNoItem = -1;

struct PopupItemDescriptor {
  // Plain text. An entry without any is a separator.
  qelcore::UTF16String text;
  // The name of an image resource, or empty.
  qelcore::UTF16String iconName;
  // A swatch, which takes the place of the icon.
  std::optional<paint::ColorRGBA> color;
  bool disabled = false;

  bool IsSeparator() const { return text.empty(); }
  bool IsChoosable() const { return !disabled && !IsSeparator(); }
  bool HasPicture() const { return color || !iconName.empty(); }
};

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
  // Without this the desktop's style draws the rows, and `rows` is ignored.
  bool customDrawn = true;
  PopupIconMenuParameters rows;
};

}  // namespace qelui::controls
