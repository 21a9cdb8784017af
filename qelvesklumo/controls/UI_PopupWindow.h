#pragma once

#include <qelui/controls/UI_PicturePopup.h>
#include <qelui/ui/UI_SubView.h>

namespace qelvesklumo::controls {

class UI_PopupWindowWindow;

// A picture popup that opens a window of its own below itself, holding a sub-view, in place of a
// menu. The window moves above the control, or is cut, to stay on the monitor. Return, Enter, a
// change of any control inside, a click outside or on the window's background, and the activation
// of another window close it; Escape does too, and then cancels the edit. Each opening is one
// interactive change of the control. While the window is open, the control looks pressed and shows
// no tooltip.
class UI_PopupWindow : public qelui::controls::UI_PicturePopup {
 public:
  // The sizes are those of the window until the sub-view has been given.
  UI_PopupWindow(int width, int height);

  // Puts `content` into the window, which is made now and not yet shown. Call it once.
  void InitPopupWindow(qelui::ui::UI_SubViewSharedPtr content);

  // The picture, with room for the arrow or the divider.
  qelui::RectF32 GetPreferredSize() const;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;

  // Ends an open popup: finishes the interactive change, or cancels it. The window calls it.
  void ClosePopup(bool cancel);
  bool IsPopupOpen() const { return mOpen; }

  qelcore::UTF16String UI_GetToolTip() const override;

 protected:
  ~UI_PopupWindow() override;

  void DoPopupMenu() override;

 private:
  void TakeContentSize();
  void MakeWindow();

  qelui::ui::UI_SubViewSharedPtr mPopupWindow;
  int mPopupWidth;
  int mPopupHeight;
  boost::intrusive_ptr<UI_PopupWindowWindow> mWindow;
  bool mOpen = false;
};

}  // namespace qelvesklumo::controls
