#pragma once

#include <qelui/controls/UI_PictureButton.h>

namespace qelui::controls {

// A picture button of a tool box, which a click turns on and off, and which stands for the tool
// `Id`. Like every quiet button it shows its panel only while on, pressed or under the pointer.
template <typename Id>
class UI_ToolBoxItemT final : public UI_PictureButton {
 public:
  UI_ToolBoxItemT() { SetSpringLoaded(false); }

  void SetToolID(Id id) { mToolID = id; }
  Id GetToolID() const { return mToolID; }

 private:
  Id mToolID{};
};

}  // namespace qelui::controls
