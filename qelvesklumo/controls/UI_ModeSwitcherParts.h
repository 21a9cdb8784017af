#pragma once

// The parts of the mode switcher that both its layout and its mouse handling make: the views of
// its positions, and the window that follows a dragged item.

#include <qelvesklumo/controls/UI_ModeSwitcher.h>

#include <qelui/ui/OS_PopupWindow.h>

#include <cmath>
#include <utility>

namespace qelvesklumo::controls {

// One position of the bar: it shows whichever item is now there and the pointer's rollover, shows
// the bar's tooltip as having none of its own, and leaves the clicks to the bar.
class UI_ModeSwitcher::ItemView final : public qelui::controls::UI_ControlView {
 public:
  ItemView(UI_ModeSwitcher& owner, std::int32_t index) : mOwner(&owner), mIndex(index) {}

  void Disown() { mOwner = nullptr; }
  void UI_Draw(qelui::paint::Painter* painter) const override {
    if (!mOwner || mIndex > mOwner->mLastVisibleIndex) return;
    mOwner->DrawItem(*painter, mIndex, UI_GetLocalRectF(/*inParent=*/false), GetControlState());
  }
  bool UI_DoMouseEvent(qelui::ui::UI_Node*, const qelui::ui::MouseEvent& event) override {
    SendHover(event);
    return false;
  }

 private:
  UI_ModeSwitcher* mOwner;
  std::int32_t mIndex;
};

// The floating copy of a dragged item: a frameless tool window at half opacity.
class UI_ModeSwitcher::DragWindow final : public qelui::ui::OS_PopupWindow {
 public:
  DragWindow(const qelui::paint::SupplierInterface* supplier, const UI_Node* owner)
      : OS_PopupWindow(supplier, owner) {
    UI_SetNodeID("UI_ModeSwitcherDFW");
    UI_SetOpacity(0.5);
  }

  // Null takes the copy away.
  void SetContent(ItemViewPtr view, qelui::PointF32 size) {
    if (mContent) ChildRemove(mContent);
    mContent = std::move(view);
    if (!mContent) return;
    UI_SetLocalRectF({0, 0, std::ceil(size.x), std::ceil(size.y)});
    ChildPushBack(mContent);
    mContent->UI_Show(true);
  }

 private:
  ItemViewPtr mContent;
};

}  // namespace qelvesklumo::controls
