#pragma once

#include <qelui/controls/UI_Popup.h>

namespace qelui::controls {

// A popup whose entries drop down as a list at least `listWidth` wide and at most `listHeight`
// high; a longer list scrolls. Whoever makes it fills it and reads its value.
class UI_PopupListBox : public UI_Popup {
 public:
  UI_PopupListBox(int listWidth, int listHeight, PopupType type = PopupType::kMenu)
      : UI_Popup(type) {
    SetMinFlyoutMenuWidth(listWidth);
    SetMaxFlyoutMenuHeight(listHeight);
  }
};

}  // namespace qelui::controls
