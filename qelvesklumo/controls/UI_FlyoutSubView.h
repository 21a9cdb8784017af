#pragma once

#include <qelui/controls/UI_Button.h>
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/ColorID.h>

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

// What a skin set may say of a flyout sub-view: how its window's background is drawn, and the
// colours of its arrow and the arrow's shadow. Without a skin, the theme's arrow colours for each
// state serve, and the window has a one-pixel border in the plain line colour.
template <>
class qelui::skins::core::SkinInterface<qelvesklumo::controls::UI_FlyoutSubView> : public SkinBase {
 public:
  virtual void DrawBackground(paint::Painter& painter, const ui::ThemeClient& theme,
                              const RectF32& frame) const = 0;
  virtual ui::ColorID GetArrowColor(controls::ControlState state) const = 0;
  virtual ui::ColorID GetShadowColor(controls::ControlState state) const = 0;
};
