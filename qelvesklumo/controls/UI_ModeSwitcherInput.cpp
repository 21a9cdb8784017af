// The mode switcher's mouse and keys: a click chooses an item, a drag moves it, the gripper
// resizes the bar.

#include <qelvesklumo/controls/UI_ModeSwitcherParts.h>

#include <qelui/ui/Cursor.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/UI_NodeManager.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo::controls {
namespace {

using qelui::PointF32;
using qelui::RectF32;

}  // namespace

// A press on the gripper, which may become a resize, or on an item, which is a click unless it
// becomes a drag.
class UI_ModeSwitcher::PressCapture final : public qelui::ui::InputCaptureOf<UI_ModeSwitcher> {
 public:
  static constexpr std::int32_t kNoItem = -1;

  // The item index also decides the kind of press: kNoItem makes it a resize, and an index of a
  // shown item makes it a click or a drag.
  PressCapture(UI_ModeSwitcher& bar, const qelui::ui::MouseEvent& press, std::int32_t item)
      : InputCaptureOf(bar, press), mItem(item) {}

 private:
  bool IsResize() const { return mItem == kNoItem; }

  void OnBegin() override {
    UI_ModeSwitcher& bar = GetControl();
    // Lets CancelPress find the press; OnEnd clears it again.
    bar.mCapture = this;
    if (IsResize()) {
      // The preferred width is what a cancelled resize returns to; the bar's width later tells
      // whether the bar was wider than its collapsed size at the start.
      mStartPreferredWidth = bar.mUserPreferredWidth;
      mStartBarWidth = bar.mBarWidth;
    } else {
      bar.mItemViews[mItem]->SetDownState(true);
    }
  }

  // Distances are measured from the press, not from the previous event, so slow movement adds up.
  // Once mStarted is set it stays set: bringing the pointer back does not turn a drag into a click
  // again.
  bool OnPointerEvent(const qelui::ui::PointerEvent& event) override {
    if (!event.IsAction(qelui::ui::PointerAction::kMove)) return false;
    UI_ModeSwitcher& bar = GetControl();
    const PointF32 from = GetInitialMouseEvent().position;
    if (IsResize()) {
      // Only sideways movement counts here, and 1 is enough, since a press on the gripper has no
      // click to be told apart from.
      if (!mStarted && std::abs(event.position.x - from.x) >= 1) {
        mStarted = true;
        bar.mDoingResizeScrub = true;
        bar.BeginInteractiveChange();
      }
      if (mStarted) {
        bar.DoResizeScrub(event.position);
        bar.ContinueInteractiveChange(event.modKeys);
      }
    } else {
      // Either axis alone can start the drag: a move of (4, 4) is still a click, (5, 0) is a drag.
      if (!mStarted && (std::abs(event.position.x - from.x) >= kDragDistance ||
                        std::abs(event.position.y - from.y) >= kDragDistance)) {
        bar.mItemViews[mItem]->SetDownState(false);
        bar.BeginMoveItemScrub(mItem, event.position);
        mStarted = true;
      }
      // Also runs for the event that started the drag, so the drop index is right from the first
      // move.
      if (mStarted) bar.DoMoveItemScrub(event.position);
    }
    return true;
  }

  bool OnCursor(PointF32, qelui::utility::ModKeys) override {
    if (!IsResize() && !mStarted) return false;
    qelui::ui::SetCursor(IsResize() ? qelui::ui::Cursor::kScrub : qelui::ui::Cursor::kMove);
    return true;
  }

  void OnEnd() override {
    UI_ModeSwitcher& bar = GetControl();
    // Cleared before anything else, so that a CancelPress reached from the calls below finds no
    // press to end.
    bar.mCapture = nullptr;
    if (IsResize()) {
      // A press on the gripper that did not move changes no width and sends nothing; this lets the
      // first click of a double click pass without effect.
      if (!mStarted) return;
      bar.EndResizeScrub(IsCancelled(), mStartPreferredWidth, mStartBarWidth);
      qelui::ui::SetCursor(qelui::ui::Cursor::kDefault);
      // The bar's left end may have moved away from the pointer, so the cursor is chosen anew for
      // what now lies beneath it.
      qelui::ui::UI_NodeManager::Get().DispatchCursorToMouseOverRootNode(
          qelui::utility::GetCurrentModKeys());
      // Pairs with BeginInteractiveChange and follows EndResizeScrub, so the final width is set by
      // then. This runs for a cancelled resize too.
      bar.FinishInteractiveChange();
      bar.FinishedUserChange();
    } else if (mStarted) {
      bar.EndMoveItemScrub(IsCancelled());
    } else {
      bar.mItemViews[mItem]->SetDownState(false);
      // The modifier keys are those held at the press, not at the release.
      if (!IsCancelled()) bar.ChooseItem(mItem, GetInitialMouseEvent().modKeys);
    }
  }

  // How far the pointer moves before a pressed item is dragged.
  static constexpr float kDragDistance = 5;

  std::int32_t mItem;
  float mStartPreferredWidth = 0;
  float mStartBarWidth = 0;
  bool mStarted = false;
};

// mCapture is set just while this bar's own press is under way, so a capture held by another
// control is left alone.
void UI_ModeSwitcher::CancelPress() {
  if (mCapture) qelui::ui::UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
}

// Gaps between items give -1, and so does a bar that shows none, because the loop then does not
// run.
std::int32_t UI_ModeSwitcher::GetItemAt(qelui::PointF32 point) const {
  for (std::int32_t i = 0; i <= mLastVisibleIndex; ++i) {
    if (GetItemRect(i).Contains(point)) return i;
  }
  return -1;
}

void UI_ModeSwitcher::ChooseItem(std::int32_t index, qelui::utility::ModKeys modKeys) {
  // The value is looked up first, so an item without one throws before the bar changes. SetValue
  // sends nothing, hence the message after it, when listeners can already read the new value.
  SetValue(GetItemValue(index));
  SendValueChangedMessage(modKeys);
}

bool UI_ModeSwitcher::UI_HitTest(qelui::PointF32 point) const {
  if (!UI_InteractiveControlView::UI_HitTest(point)) return false;
  const Geometry geometry = GetGeometry();
  if (mUserResizable && geometry.gripper.Contains(point)) return true;
  return geometry.glyph.Contains(point) || GetItemAt(point) >= 0;
}

// The order of the tests matters. The glyph comes before the button is looked at, so any button
// opens its menu; a secondary press then concerns items alone, and only a primary press gets as
// far as taking the focus.
bool UI_ModeSwitcher::UI_DoMouseEvent(qelui::ui::UI_Node* target,
                                      const qelui::ui::MouseEvent& event) {
  if (IsDisabled()) return false;
  SendHover(event);
  if (!event.IsAction(qelui::ui::PointerAction::kPress)) {
    return UI_InteractiveControlView::UI_DoMouseEvent(target, event);
  }
  const Geometry geometry = GetGeometry();
  if (geometry.glyph.Contains(event.position)) {
    DoExtendedOptionsMenu({geometry.glyph.x, geometry.glyph.Bottom()});
    return true;
  }
  if (event.IsButton(qelui::ui::MouseButton::kSecondary)) {
    const std::int32_t index = GetItemAt(event.position);
    if (index >= 0) DoItemContextMenu(event.position, index);
    return index >= 0;
  }
  if (!event.IsButton(qelui::ui::MouseButton::kPrimary)) return false;
  UI_GainKeyboardFocus(qelui::ui::FocusReason::kClick);

  if (mUserResizable && geometry.gripper.Contains(event.position)) {
    if (event.clickCount == 2) {
      ChangeCollapsed(!mCollapsed, /*relayout=*/true, /*force=*/false);
      qelui::ui::SetCursor(qelui::ui::Cursor::kDefault);
      qelui::ui::UI_NodeManager::Get().DispatchCursorToMouseOverRootNode(event.modKeys);
    } else if (event.clickCount == 1) {
      // The pointer's screen x plus the bar's width. Pressed at 503 with a width of 200 this is
      // 703, and a pointer at 453 then gives 703 - 453 = 250. Where in the gripper the press fell
      // cancels out, so the width does not jump at the first move.
      mResizeAnchor = UI_LocalToGlobalF(event.position).x + geometry.bar.width;
      qelui::ui::UI_NodeManager::Get().BeginInputCapture(
          new PressCapture(*this, event, PressCapture::kNoItem));
    }
    return true;
  }
  const std::int32_t index = GetItemAt(event.position);
  if (index < 0) return false;
  qelui::ui::UI_NodeManager::Get().BeginInputCapture(new PressCapture(*this, event, index));
  return true;
}

bool UI_ModeSwitcher::UI_DoCursor(qelui::ui::UI_Node* target, qelui::PointF32 point,
                                  qelui::utility::ModKeys modKeys) {
  if (IsDisabled() || !mUserResizable || target != this || !GetGeometry().gripper.Contains(point)) {
    return UI_InteractiveControlView::UI_DoCursor(target, point, modKeys);
  }
  qelui::ui::SetCursor(qelui::ui::Cursor::kScrub);
  return true;
}

// The width follows the pointer without snapping, but stays at least the collapsed width: with 90
// for that, an anchor of 703 and a pointer at 650 give 90, not 53.
void UI_ModeSwitcher::DoResizeScrub(qelui::PointF32 position) {
  const float width =
      std::max(GetFloorWidth(),
               std::max(GetCollapsedWidth(), mResizeAnchor - UI_LocalToGlobalF(position).x));
  SetUserPreferredWidth(width);
  SendWidthShortageChanged();
}

void UI_ModeSwitcher::EndResizeScrub(bool cancelled, float startPreferredWidth,
                                     float startBarWidth) {
  if (cancelled) {
    mDoingResizeScrub = false;
    SetUserPreferredWidth(startPreferredWidth);
    // The bar may keep its dragged width although the preferred one is back.
    UpdateWidth();
  } else {
    // The snapped width stands in for the preferred one just for this message, so that a listener
    // can make room in the frame before the width is snapped again, this time with the frame taken
    // into account.
    const float preferred = mUserPreferredWidth;
    mUserPreferredWidth = GetSnappedWidth(preferred, /*useFrame=*/false);
    SendWidthShortageChanged();
    mUserPreferredWidth = preferred;
    mDoingResizeScrub = false;

    const float snapped = GetSnappedWidth(preferred, /*useFrame=*/true);
    const float collapsedWidth = GetCollapsedWidth();
    if (collapsedWidth >= snapped) {
      // Too narrow for more than the first item: collapse, and keep the width for expanding.
      SetUserPreferredWidth(startPreferredWidth);
      // With a collapsed width of 90, a bar that began at 200 collapses here, while one already
      // collapsed or no wider than 90 merely has its width brought up to date.
      if (startBarWidth > collapsedWidth && !mCollapsed) {
        ChangeCollapsed(true, /*relayout=*/true, /*force=*/true);
      } else {
        UpdateWidth();
      }
    } else {
      SetUserPreferredWidth(snapped);
      // Dragging a collapsed bar wide enough for more than its first item expands it.
      if (mCollapsed) ChangeCollapsed(false, /*relayout=*/true, /*force=*/false);
    }
    UpdateWidth();
  }
  SendWidthShortageChanged();
}

void UI_ModeSwitcher::BeginMoveItemScrub(std::int32_t index, qelui::PointF32 position) {
  const RectF32 bar = GetGeometry().bar;
  if (!mDragWindow) {
    mDragWindow = qelcore::utility::MakeRef<DragWindow>(UI_GetDrawSupplier(), this);
  }
  auto copy = qelcore::utility::MakeRef<ItemView>(*this, index);
  // The copy has the item's full width even if the item is shown cut short. It is shifted by -1
  // and the size passed below is 2 smaller, which trims one unit from each edge: an 80 by 24 item
  // gives 78 by 22.
  copy->UI_SetLocalRectF({-1, -1, mItemWidths[index], bar.height});
  copy->SetDownState(true);
  mDragWindow->SetContent(copy, {mItemWidths[index] - 2, bar.height - 2});

  const RectF32 item = GetItemRect(index);
  // Taken from the move that began the drag, so the window opens exactly over the item. An item at
  // x 120 with the pointer at 130 gives -10, which MoveDragWindow adds to each later position.
  mDragOffset = {item.x - position.x, item.y - position.y};
  mDragItemIndex = index;
  mDropIndex = index;
  // Placed before it is shown, as the window is reused and would otherwise appear where the last
  // drag left it.
  MoveDragWindow(position);
  mDragWindow->UI_Show(true);
  mDoingMoveItemScrub = true;
  UI_Invalidate();
}

void UI_ModeSwitcher::MoveDragWindow(qelui::PointF32 position) {
  const PointF32 global = UI_LocalToGlobalF(position);
  mDragWindow->UI_Move({qelcore::geom::RoundToPixels(global.x + mDragOffset.x),
                        qelcore::geom::RoundToPixels(global.y + mDragOffset.y)});
}

// Walks the items as they are laid out, the dragged one included. With items from 30, widths 80
// and 60 and a gap of 5, the midpoints are 70 and 145: a pointer at 100 gives index 1, one at 150
// gives 2.
void UI_ModeSwitcher::DoMoveItemScrub(qelui::PointF32 position) {
  MoveDragWindow(position);
  const Geometry geometry = GetGeometry();
  float x = geometry.itemsStart;
  std::int32_t drop = 0;
  for (; static_cast<std::size_t>(drop) < mItemWidths.size(); ++drop) {
    const float space = geometry.itemsEnd - x;
    // Stops at the first item without enough room, so the drop index is at most one past the last
    // shown item. An item cut short is halved by its shown width, not its full one.
    if (space < GetMinimumWidthToDisplayItem(drop)) break;
    if (position.x < x + std::min(space, mItemWidths[drop]) * 0.5F) break;
    x += mItemWidths[drop] + kGap;
  }
  mDropIndex = drop;
  UI_Invalidate();
}

void UI_ModeSwitcher::EndMoveItemScrub(bool cancelled) {
  mDoingMoveItemScrub = false;
  mDragWindow->UI_Show(false);
  mDragWindow->SetContent(nullptr, {});
  UI_Invalidate();
  // Comes last because it tells listeners, who then find the drag over and its window hidden.
  if (!cancelled) MoveItem(mDragItemIndex, mDropIndex);
}

bool UI_ModeSwitcher::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                         const qelui::ui::KeyboardEvent& event) {
  using enum qelui::ui::KeyboardCode;
  if (target != this || !event.IsKeyDown() || IsDisabled() || mLastVisibleIndex < 0 ||
      (event.code != kLeft && event.code != kRight)) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  // A choice that is hidden, or none at all, leaves -1, and either arrow then chooses the first
  // item.
  std::int32_t selected = -1;
  for (std::int32_t i = 0; i <= mLastVisibleIndex; ++i) {
    if (IsSelected(i)) selected = i;
  }
  const std::int32_t next = selected < 0 ? 0 : selected + (event.code == kRight ? 1 : -1);
  // The ends do not wrap: with 3 selected and last visible, Right gives 4 and chooses nothing, yet
  // the key still counts as handled.
  if (next >= 0 && next <= mLastVisibleIndex && next != selected) ChooseItem(next, event.modKeys);
  return true;
}

}  // namespace qelvesklumo::controls
