#pragma once

#include <qelui/controls/SizedComponent.h>
#include <qelui/controls/UI_ControlView.h>

namespace qelui::controls {

// A line along the middle of its frame: one pixel thick, or two in the medium size.
class UI_Divider : public UI_ControlView, public SizedComponent {
 public:
  UI_Divider();

  // The thickness of a frame that has room for either size.
  static constexpr float GetDefaultSize() { return 2; }

  void SetVertical(bool vertical);
  bool IsVertical() const { return mVertical; }

  // In a dialog the line is as faint as the outlines of groups.
  void SetDialogMode(bool dialogMode);
  bool GetDialogMode() const { return mDialogMode; }

  void UI_Draw(paint::Painter* painter) const override;

 private:
  bool mVertical = false;
  bool mDialogMode = false;
};

}  // namespace qelui::controls
