#pragma once

#include <qelui/ui/OS_Window.h>

namespace qelui::ui {

// A window without a frame, which floats above that of its owner. Nothing dismisses it by itself: a
// subclass is a mouse filter (see EventFilterNode.h) and watches UI_ActivationChanged. Showing it
// does not activate it.
class OS_PopupWindow : public OS_Window {
 public:
  // `owner` is the control that opens the popup; see SetOwner.
  OS_PopupWindow(const paint::SupplierInterface* supplier, const UI_Node* owner)
      : OS_Window(Kind::kPopup, supplier) {
    SetOwner(owner);
  }

  // Finishes what the user has typed into the window's focused field, which hiding does not do.
  void UI_CommitEdit() override;
};

}  // namespace qelui::ui
