// The two ways of building a control, each at its smallest, held to the contract of all controls.

#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/UI_NodeManager.h>
#include <tests/support/ui/ControlContract.h>
#include <tests/support/ui/UserActions.h>

#include <QCheckBox>

namespace qelui::controls {
namespace {

using namespace test_support;
using qelcore::utility::MakeRef;

// Wraps a ready-made Qt widget, which draws itself and handles its own input. The class has to
// pass on only the changes.
class StockSwitch : public UI_ControlView {
 public:
  StockSwitch() : UI_ControlView(qt::MakePeer<QCheckBox>) {
    Box().setText("Snap to grid");
    qt::Connect(*this, Box(), &QCheckBox::toggled, [this] { SendValueChangedMessage(); });
  }

  void SetOn(bool on) {
    // Qt emits toggled for setChecked as well as for a click. The scope must be alive during the
    // call, so that a change made by the program is not announced like one made by the user.
    const SilentScope silent;
    Box().setChecked(on);
  }

 private:
  QCheckBox& Box() const { return qt::PeerOf<QCheckBox>(*this); }
};

// Handles its input events itself instead of leaving them to a Qt widget. It keeps no value, so a
// change shows only in the calls that announce it.
class DragPad : public UI_InteractiveControlView {
 public:
  DragPad() {
    UI_SetAccessibleRole(ui::AccessibleRole::kSlider);
    UI_ProcessStringAndSetMnemonic(u"&Offset");
    SetWantsKeyboardFocus(true);
  }

  bool UI_DoMouseEvent(UI_Node*, const ui::MouseEvent& event) override {
    if (!event.IsPrimaryPress()) return false;
    // The capture takes over the rest of the drag, even beyond the pad's edge. Returning true
    // claims the press, while other mouse events are declined above.
    ui::UI_NodeManager::Get().BeginInputCapture(MakeRef<Capture>(*this, event));
    return true;
  }

  bool UI_DoKeyboardEvent(UI_Node* target, const ui::KeyboardEvent& event) override {
    // Key releases and other keys go on to the base class, so its own handling is kept.
    if (!event.IsKeyDown() || !event.CompareShortcut(ui::KeyboardCode::kRight)) {
      return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
    }
    // A key press is a complete change at once and needs no interactive phase around it.
    FinishedUserChange();
    return true;
  }

 private:
  class Capture : public ui::InputCaptureOf<DragPad> {
   public:
    using InputCaptureOf::InputCaptureOf;

   private:
    void OnBegin() override { GetControl().BeginInteractiveChange(); }
    // Closes the phase that OnBegin opened before announcing the finished change.
    void OnEnd() override {
      GetControl().FinishInteractiveChange();
      GetControl().FinishedUserChange();
    }
  };
};

// The initialiser does the work: it enters the control in the shared contract while static objects
// are being set up. The constant itself is just a place to hang the call.
const bool kStockSwitchContract = JoinControlContract<StockSwitch>({
    .name = "StockSwitch",
    .make = [] { return MakeRef<StockSwitch>(); },
    .set = [](StockSwitch& control) { control.SetOn(true); },
    .edit = [](StockSwitch& control) { Click(control); },
    .editByKeyboard = [] { PressKey(Qt::Key_Space); },
    .showsText = true,
});

const bool kDragPadContract = JoinControlContract<DragPad>({
    .name = "DragPad",
    .make = [] { return MakeRef<DragPad>(); },
    .edit =
        [](DragPad& pad) {
          // The drag ends at 90, well outside the 40 wide pad, so the edit also depends on the
          // capture.
          Drag(pad, {5, 5}, {90, 5});
        },
    .editByKeyboard = [] { PressKey(Qt::Key_Right); },
    .size = PointF32{40, 40},
});

}  // namespace
}  // namespace qelui::controls
