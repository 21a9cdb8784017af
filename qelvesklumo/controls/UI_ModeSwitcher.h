#pragma once

#include <qelui/controls/ItemModel.h>
#include <qelui/controls/UI_InteractiveControlView.h>
#include <qelui/controls/UI_TextControlBase.h>
#include <qelui/skins/SkinManager.h>
#include <qelui/ui/ListenerList.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace qelvesklumo::controls {

// A bar of modes, each a dictionary with a string "name" and a "value": clicking one makes its
// value the bar's. The bar stands at the right end of its frame, as wide as the user prefers but no
// wider than the frame; a bar that the user may resize snaps to whole items and has a gripper at
// its left end. Items that do not fit are hidden, and reached through the glyph at the right end.
// A collapsed bar is only as wide as its first item needs.
class UI_ModeSwitcher : public qelui::controls::UI_InteractiveControlView,
                        public qelui::controls::UI_TextControlBase {
 public:
  using ValueType = tamrel::any_regular_t;
  using ActionHandler = std::function<void(tamrel::name_t action, const tamrel::any_regular_t&)>;

  // How much wider the bar would like to be than its frame; negative when it has room to spare.
  class WidthShortageChangedMessage : public qelui::controls::UI_ControlMessage {
   public:
    WidthShortageChangedMessage(UI_ModeSwitcher& bar, float shortage)
        : UI_ControlMessage(bar), mShortage(shortage) {}
    float GetWidthShortage() const { return mShortage; }

   private:
    float mShortage;
  };
  using WidthShortageListener = std::function<void(const WidthShortageChangedMessage&)>;

  explicit UI_ModeSwitcher(bool userResizable);
  ~UI_ModeSwitcher() override;

  // Sends nothing.
  void SetValue(const ValueType& value);
  const ValueType& GetValue() const { return mValue; }

  // Throws tamrel::bad_cast, and keeps the items it had, if an item is not a dictionary with a
  // string "name". Sends nothing.
  void SetItems(const tamrel::array_t& items);
  const tamrel::array_t& GetItems() const { return mItemSet; }
  // The "value" of an item; throws std::out_of_range for an item without one.
  const ValueType& GetItemValue(std::int32_t index) const;
  // Moves the item at `from` to stand before the one at `to`, or last for the number of items, and
  // tells the items-changed listeners. Does nothing for an index out of range.
  void MoveItem(std::int32_t from, std::int32_t to);
  // Actions are dictionaries of a string "name", a name "action", and perhaps a "value" and a
  // boolean "enabled". Those of the bar follow its items in the menu of the glyph; the contextual
  // ones stand in the menu of every item, after the item's own "actions". Each answers whether the
  // actions changed.
  bool SetActions(const tamrel::array_t& actions);
  bool SetContextualActions(const tamrel::array_t& actions);
  const tamrel::array_t& GetActions() const { return mActions; }
  const tamrel::array_t& GetContextualActions() const { return mContextualActions; }
  // Gets the chosen action's "action", and a dictionary of its "value" and, from an item's menu,
  // the "item" on which it was opened. Without a handler, actions do nothing.
  void SetActionHandler(ActionHandler handler) { mActionHandler = std::move(handler); }
  // The title of the entries in an item's menu that move another item before it.
  void SetContextualInsertHeaderName(qelcore::UTF16String name) {
    mInsertHeaderName = std::move(name);
  }

  // The menu of the glyph: every item, checked if chosen, and the actions. `point` is in the bar's
  // coordinates.
  void DoExtendedOptionsMenu(qelui::PointF32 point);
  // The menu of the item at `item_index`: its actions, the contextual ones, and the other items to
  // insert before it. An index of no item is reported, and shows nothing.
  void DoItemContextMenu(qelui::PointF32 point, std::int32_t item_index);

  void SetUseUppercase(bool uppercase);
  bool GetUseUppercase() const { return mUppercase; }

  // The height of the bar: its font's ascent and descent, and room around them.
  float GetPreferredHeight() const;
  // The narrowest the bar gets, despite the name: 35 for a bar with a gripper, else 25.
  float GetMinimumHeight() const { return GetFloorWidth(); }
  // At least the floor width. Sends nothing.
  void SetUserPreferredWidth(float width);
  float GetUserPreferredWidth() const { return mUserPreferredWidth; }
  float GetBarWidth() const { return mBarWidth; }
  // The width of a collapsed bar.
  float GetCollapsedWidth() const;
  void SetCollapsed(bool collapsed) {
    ChangeCollapsed(collapsed, /*relayout=*/true, /*force=*/true);
  }
  bool IsCollapsed() const { return mCollapsed; }

  // The items shown, from the first; -1 when none is.
  std::int32_t GetLastVisibleIndex() const { return mLastVisibleIndex; }
  // The frame of a shown item, in the bar's coordinates.
  qelui::RectF32 GetItemRect(std::int32_t index) const;
  // The full width of each item.
  const std::vector<float>& GetItemWidths() const { return mItemWidths; }
  // An item is shown when it gets its full width, or at least that of an ellipsis.
  float GetMinimumWidthToDisplayItem(std::int32_t index) const;

  // The user has moved an item.
  qelui::ui::Connection AddItemsChangedHandler(qelui::controls::ChangeListener listener);
  qelui::ui::Connection AddCollapsedChangedHandler(qelui::controls::ChangeListener listener);
  qelui::ui::Connection AddWidthShortageChangedHandler(WidthShortageListener listener);

  void SetResizeGripperToolTip(const qelcore::UTF16String& text, int width);
  void SetExtendedOptionsToolTip(const qelcore::UTF16String& text, int width);
  void UI_SetToolTip(const qelcore::UTF16String& text,
                     int width = qelui::ui::kDefaultToolTipWidth) override;

  void UI_SetLocalRectF(const qelui::RectF32& frame) override;
  qelui::PointF32 UI_GetPreferredSize(
      const qelui::paint::SupplierInterface* supplier = nullptr) const override;
  void UI_Draw(qelui::paint::Painter* painter) const override;
  // Only the gripper, the glyph and the shown items take a press; one in a gap between items or
  // in the frame beside the bar falls to what lies beneath.
  bool UI_HitTest(qelui::PointF32 point) const override;
  bool UI_DoMouseEvent(qelui::ui::UI_Node* target, const qelui::ui::MouseEvent& event) override;
  bool UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                          const qelui::ui::KeyboardEvent& event) override;
  bool UI_DoCursor(qelui::ui::UI_Node* target, qelui::PointF32 point,
                   qelui::utility::ModKeys modKeys) override;

 protected:
  void FontChanged() override { UI_Invalidate(); }

 private:
  static constexpr float kGap = 5;
  // Room on each side of an item's text.
  static constexpr float kTextPadding = 9;

  class ItemView;
  class DragWindow;
  class PressCapture;
  using ItemViewPtr = boost::intrusive_ptr<ItemView>;

  struct Geometry {
    qelui::RectF32 bar;
    qelui::RectF32 gripper;
    qelui::RectF32 glyph;
    float itemsStart;
    float itemsEnd;
  };

  Geometry GetGeometry() const;
  float GetFloorWidth() const { return mUserResizable ? 35.0F : 25.0F; }
  // The width around the first item of a bar that shows only that one.
  float GetFirstItemChrome() const { return mUserResizable ? 40.0F : 30.0F; }
  float GetFrameWidth() const { return UI_GetLocalRectF(/*inParent=*/false).width; }
  qelui::paint::FontP GetItemFont() const;
  bool IsSelected(std::int32_t index) const;

  // The texts and widths of `items`, or tamrel::bad_cast.
  void MeasureItems(const tamrel::array_t& items, std::vector<qelui::controls::ItemData>& rows,
                    std::vector<float>& widths) const;
  void CalculateItemWidths();
  float GetSnappedWidth(float preferred, bool useFrame) const;
  void UpdateWidth();
  void SendWidthShortageChanged();
  void LayoutItems(bool force);
  void ChangeCollapsed(bool collapse, bool relayout, bool force);
  // The items changed: measure and lay them out again, and let a bar that shows all shrink.
  void ItemsChanged();
  // Measures and lays out the items, keeping a press.
  void ReplaceItems(const tamrel::array_t& items);
  // Cancels a press or a drag, if one is under way.
  void CancelPress();
  // The shown item under `point`, in the bar's coordinates, or -1.
  std::int32_t GetItemAt(qelui::PointF32 point) const;
  // As the user: selects the item and sends the value-changed message.
  void ChooseItem(std::int32_t index, qelui::utility::ModKeys modKeys);

  void DrawItem(qelui::paint::Painter& painter, std::int32_t index, const qelui::RectF32& rect,
                qelui::controls::ControlState state) const;
  void DrawItemChrome(qelui::paint::Painter& painter, const qelui::RectF32& rect,
                      qelui::controls::ControlState state, bool selected) const;
  void DrawExtendedOptionsGlyph(qelui::paint::Painter& painter, qelui::controls::ControlState state,
                                const qelui::RectF32& glyph) const;
  // The bar's right end stays; the width follows the pointer.
  void DoResizeScrub(qelui::PointF32 position);
  // Snaps to whole items, or collapses a bar that would show no more than its first item.
  void EndResizeScrub(bool cancelled, float startPreferredWidth, float startBarWidth);
  void BeginMoveItemScrub(std::int32_t index, qelui::PointF32 position);
  void MoveDragWindow(qelui::PointF32 position);
  // The drop goes before the first shown item whose left half the pointer has not passed.
  void DoMoveItemScrub(qelui::PointF32 position);
  void EndMoveItemScrub(bool cancelled);

  // Shows `rows` and runs the choice at the chosen row, unless the items or the actions changed
  // meanwhile.
  void RunMenu(qelui::PointF32 point, const qelui::controls::ItemModel& rows,
               const std::vector<std::function<void()>>& choices,
               std::span<const qelui::controls::ItemPath> checked);
  // Throws tamrel::bad_cast for an action that is not a dictionary with a string "name".
  void AddActionsToMenu(qelui::controls::ItemModel& rows,
                        std::vector<std::function<void()>>& choices, const tamrel::array_t& actions,
                        const ValueType* item);
  void DoAction(const tamrel::dictionary_t& action, const ValueType* item);

  // The skin that the library registers for the bar, or null; then the theme's colours serve.
  const qelui::skins::core::SkinInterface<UI_ModeSwitcher>* GetSkin() const;
  void DrawDropIndicator(qelui::paint::Painter& painter, const qelui::RectF32& bar) const;
  void DrawResizeGripper(qelui::paint::Painter& painter, const qelui::RectF32& bar) const;

  ValueType mValue;
  bool mUserResizable;
  bool mUppercase = true;
  float mUserPreferredWidth = 200;
  float mBarWidth = 200;
  bool mCollapsed = false;
  qelui::ui::ListenerList<const qelui::controls::UI_ControlMessage&> mCollapsedListeners;
  qelui::ui::ListenerList<const WidthShortageChangedMessage&> mWidthShortageListeners;
  qelui::ui::ListenerList<const qelui::controls::UI_ControlMessage&> mItemsChangedListeners;
  // The screen's x at which the bar's right end stood when the resize began.
  float mResizeAnchor = 0;
  tamrel::array_t mItemSet;
  tamrel::array_t mActions;
  tamrel::array_t mContextualActions;
  // Counts the changes of the three arrays, so that a menu knows whether its rows still stand.
  std::uint32_t mArraysVersion = 0;
  ActionHandler mActionHandler;
  qelcore::UTF16String mInsertHeaderName = u"Insert Item (provide localized string here)";
  std::vector<ItemViewPtr> mItemViews;
  std::int32_t mLastVisibleIndex = -1;
  mutable bool mHiddenSelection = false;
  mutable bool mOverflowStale = true;
  bool mLayoutStale = true;
  std::vector<float> mItemWidths;
  // What each item shows: its name, in upper case where the bar says so.
  qelui::controls::ItemModel mItemRows;
  PressCapture* mCapture = nullptr;
  bool mDoingResizeScrub = false;
  bool mDoingMoveItemScrub = false;
  std::int32_t mDragItemIndex = 0;
  std::int32_t mDropIndex = 0;
  // From the pointer to the dragged item's top-left corner.
  qelui::PointF32 mDragOffset;
  boost::intrusive_ptr<DragWindow> mDragWindow;
  qelui::controls::UI_ControlViewSharedPtr mMainToolTipView;
  qelui::controls::UI_ControlViewSharedPtr mResizeToolTipView;
  qelui::controls::UI_ControlViewSharedPtr mExtendedOptionsToolTipView;
  mutable float mEllipsisWidth = 0;
};

using UI_ModeSwitcherSharedPtr = boost::intrusive_ptr<UI_ModeSwitcher>;

}  // namespace qelvesklumo::controls
