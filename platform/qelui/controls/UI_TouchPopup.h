#pragma once

#include <qelui/controls/UI_Popup.h>

#include <utility>

namespace qelui::controls {

// A popup that is tall enough for a finger, as are the rows of its menu.
class UI_TouchPopup : public UI_Popup {
 protected:
  float GetStandardHeight() const override { return UI_Popup::GetStandardHeight() + kGrowth; }

 private:
  static constexpr float kGrowth = 12;
};

// A touch popup whose menu has a heading, unless `title` is empty.
class UI_TouchMenu : public UI_TouchPopup {
 public:
  explicit UI_TouchMenu(qelcore::UTF16String title) { SetMenuTitle(std::move(title)); }
};

}  // namespace qelui::controls
