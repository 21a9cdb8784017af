#pragma once

#include <qelcore/config/Export.h>
#include <qelui/controls/UI_StaticImage.h>
#include <qelui/paint/Visual.h>

namespace qelvesklumo::controls {

// A static image that can show a picture made by the colour management, for the display that it
// is on, in a frame of one black and one white line if asked. Without such a picture it shows
// the static image's. It looks pressed while the mouse is held down on it.
class QELVESKLUMO_API UI_ColorManagedImage : public qelui::controls::UI_StaticImage {
 public:
  UI_ColorManagedImage() = default;

  // The black line at the edge; off at first.
  void SetDisplayBorder(bool border);
  bool GetDisplayBorder() const { return mDisplayBorder; }
  // The white line inside it, which is drawn only with the border; on at first.
  void SetDisplayInset(bool inset);
  bool GetDisplayInset() const { return mDisplayInset; }

  // Draws `image` from now on, and makes the value known. Sends nothing.
  void SetValue(qelui::paint::AbstractImagePtr image);
  qelui::paint::AbstractImagePtr GetValue() const { return mValue; }

  void UI_Draw(qelui::paint::Painter* painter) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;

 private:
  bool mDisplayBorder = false;
  bool mDisplayInset = true;
  qelui::paint::AbstractImagePtr mValue;
};

}  // namespace qelvesklumo::controls
