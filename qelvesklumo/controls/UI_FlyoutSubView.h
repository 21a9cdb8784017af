#pragma once

#include <qelui/controls/UI_Button.h>

namespace qelvesklumo::controls {

class UI_FlyoutSubViewWindow;

// A small button with an arrow, which opens a window below itself that shows a sub-view. While that
// is open, the button stays down and has no tooltip. It has no value, and sends no change message.
class UI_FlyoutSubView : public qelui::controls::UI_Button {
 public:
  UI_FlyoutSubView();

  // Takes `subView` from its parent, in place of any earlier one. Without one, nothing opens.
  void SetSubView(qelui::ui::UI_SubViewSharedPtr subView);

  // A button that does not stand alone has square corners on the left, to join the control there.
  void SetStandalone(bool standalone) { SetSemiRounded(!standalone); }

  // Called by the window when it has hidden itself.
  virtual void PopupWindowClosed();

  void Trigger(qelui::utility::ModKeys modKeys) override;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  qelcore::UTF16String UI_GetToolTip() const override;
  bool UI_DoMouseEvent(UI_Node* target, const qelui::ui::MouseEvent& event) override;

 protected:
  ~UI_FlyoutSubView() override;

  void DrawButtonFace(const qelui::controls::DrawButtonParameters& parameters,
                      qelui::paint::Painter& painter) const override;

 private:
  bool IsOpen() const;
  void Open(bool closesOnEscape);

  boost::intrusive_ptr<UI_FlyoutSubViewWindow> mWindow;
};

}  // namespace qelvesklumo::controls
