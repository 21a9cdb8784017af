#include <qelvesklumo/controls/UI_ModeSwitcher.h>

#include <qelcore/string/Strings.h>
#include <qelui/controls/ControlDrawing.h>
#include <qelui/controls/DrawButtonParameters.h>
#include <qelui/dialogs/ContextMenu.h>
#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/OS_PopupWindow.h>
#include <qelui/ui/Theme.h>
#include <qelui/ui/UI_NodeManager.h>
#include <qelui/utility/PainterImageResourceCache.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using namespace tamrel::literals;
using qelui::PointF32;
using qelui::RectF32;
using qelui::ui::ColorID;

constexpr float kGripperWidth = 5;
constexpr float kGlyphWidth = 25;
// A narrowed last item counts as shown when it gets more than this, or more than half its width
// and the text's padding.
constexpr float kLeastItemSpace = 53;

}  // namespace

// One position of the bar: it shows whichever item is now there and the pointer's rollover, shows
// the bar's tooltip as having none of its own, and leaves the clicks to the bar.
class UI_ModeSwitcher::ItemView final : public UI_ControlView {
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

// A press on the gripper, which may become a resize, or on an item, which is a click unless it
// becomes a drag.
class UI_ModeSwitcher::PressCapture final : public qelui::ui::InputCaptureOf<UI_ModeSwitcher> {
 public:
  static constexpr std::int32_t kNoItem = -1;

  PressCapture(UI_ModeSwitcher& bar, const qelui::ui::MouseEvent& press, std::int32_t item)
      : InputCaptureOf(bar, press), mItem(item) {}

 private:
  bool IsResize() const { return mItem == kNoItem; }

  void OnBegin() override {
    UI_ModeSwitcher& bar = GetControl();
    bar.mCapture = this;
    if (IsResize()) {
      mStartPreferredWidth = bar.mUserPreferredWidth;
      mStartBarWidth = bar.mBarWidth;
    } else {
      bar.mItemViews[mItem]->SetDownState(true);
    }
  }

  bool OnPointerEvent(const qelui::ui::PointerEvent& event) override {
    if (!event.IsAction(qelui::ui::PointerAction::kMove)) return false;
    UI_ModeSwitcher& bar = GetControl();
    const PointF32 from = GetInitialMouseEvent().position;
    if (IsResize()) {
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
      if (!mStarted && (std::abs(event.position.x - from.x) >= kDragDistance ||
                        std::abs(event.position.y - from.y) >= kDragDistance)) {
        bar.mItemViews[mItem]->SetDownState(false);
        bar.BeginMoveItemScrub(mItem, event.position);
        mStarted = true;
      }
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
    bar.mCapture = nullptr;
    if (IsResize()) {
      if (!mStarted) return;
      bar.EndResizeScrub(IsCancelled(), mStartPreferredWidth, mStartBarWidth);
      qelui::ui::SetCursor(qelui::ui::Cursor::kDefault);
      qelui::ui::UI_NodeManager::Get().DispatchCursorToMouseOverRootNode(
          qelui::utility::GetCurrentModKeys());
      bar.FinishInteractiveChange();
      bar.FinishedUserChange();
    } else if (mStarted) {
      bar.EndMoveItemScrub(IsCancelled());
    } else {
      bar.mItemViews[mItem]->SetDownState(false);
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

UI_ModeSwitcher::UI_ModeSwitcher(bool userResizable)
    : mUserResizable(userResizable),
      mMainToolTipView(qelcore::utility::MakeRef<UI_ControlView>()),
      mResizeToolTipView(qelcore::utility::MakeRef<UI_ControlView>()),
      mExtendedOptionsToolTipView(qelcore::utility::MakeRef<UI_ControlView>()) {
  UI_SetNodeID("UI_ModeSwitcher");
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kPageTabList);
  SetWantsKeyboardFocus(true);
  SetFontStyleName(u"Bold");
  for (const auto& view : {mMainToolTipView, mResizeToolTipView, mExtendedOptionsToolTipView}) {
    ChildPushBack(view);
    view->UI_Show(true);
  }
}

UI_ModeSwitcher::~UI_ModeSwitcher() {
  for (const ItemViewPtr& view : mItemViews)
    view->Disown();
}

void UI_ModeSwitcher::SetValue(const ValueType& value) {
  mOverflowStale = true;
  if (value == mValue) return;
  mValue = value;
  UI_Invalidate();
  for (const ItemViewPtr& view : mItemViews)
    view->UI_Invalidate();
}

void UI_ModeSwitcher::SetItems(const tamrel::array_t& items) {
  // A press or a drag belongs to the items that were under the pointer.
  if (items != mItemSet) CancelPress();
  ReplaceItems(items);
}

void UI_ModeSwitcher::ReplaceItems(const tamrel::array_t& items) {
  std::vector<qelcore::UTF16String> texts;
  std::vector<float> widths;
  MeasureItems(items, texts, widths);
  if (items != mItemSet) {
    mItemSet = items;
    ++mArraysVersion;
    UI_Invalidate();
  }
  mItemTexts = std::move(texts);
  mItemWidths = std::move(widths);
  ItemsChanged();
}

void UI_ModeSwitcher::MoveItem(std::int32_t from, std::int32_t to) {
  const auto count = static_cast<std::int32_t>(mItemSet.size());
  if (from == to || from < 0 || from >= count || to < 0 || to > count) return;
  tamrel::array_t items;
  for (std::int32_t j = 0; j < count; ++j) {
    if (j == to) items.push_back(mItemSet[from]);
    if (j != from) items.push_back(mItemSet[j]);
  }
  if (to == count) items.push_back(mItemSet[from]);
  ReplaceItems(items);
  SendControlMessages(mItemsChangedListeners, UI_ControlMessage(*this));
  UI_Invalidate();
}

const UI_ModeSwitcher::ValueType& UI_ModeSwitcher::GetItemValue(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= mItemSet.size()) {
    throw std::out_of_range("no such mode");
  }
  return tamrel::dictionary_get(mItemSet[index].cast<tamrel::dictionary_t>(), "value"_name);
}

bool UI_ModeSwitcher::IsSelected(std::int32_t index) const {
  const auto* item = mItemSet[index].get_if<tamrel::dictionary_t>();
  const auto* value = item ? tamrel::find_value(*item, "value"_name) : nullptr;
  return value && *value == mValue;
}

bool UI_ModeSwitcher::SetActions(const tamrel::array_t& actions) {
  if (actions == mActions) return false;
  mActions = actions;
  ++mArraysVersion;
  UI_Invalidate();
  return true;
}

bool UI_ModeSwitcher::SetContextualActions(const tamrel::array_t& actions) {
  if (actions == mContextualActions) return false;
  mContextualActions = actions;
  ++mArraysVersion;
  UI_Invalidate();
  return true;
}

void UI_ModeSwitcher::SetUseUppercase(bool uppercase) {
  if (uppercase == mUppercase) return;
  mUppercase = uppercase;
  mEllipsisWidth = 0;
  CalculateItemWidths();
  UpdateWidth();
  LayoutItems(/*force=*/true);
  UI_Invalidate();
}

qelui::paint::FontP UI_ModeSwitcher::GetItemFont() const { return GetFont(); }

float UI_ModeSwitcher::GetPreferredHeight() const {
  const qelui::paint::FontP font = GetItemFont();
  return font.GetAscent() + font.GetDescent() + 12;
}

qelui::PointF32 UI_ModeSwitcher::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  return {mUserPreferredWidth, std::ceil(GetPreferredHeight())};
}

void UI_ModeSwitcher::SetUserPreferredWidth(float width) {
  width = std::max(width, GetFloorWidth());
  if (width == mUserPreferredWidth) return;
  const float frameWidth = GetFrameWidth();
  const bool recompute = frameWidth > mUserPreferredWidth || frameWidth > width;
  mUserPreferredWidth = width;
  UI_Invalidate();
  if (recompute) UpdateWidth();
}

float UI_ModeSwitcher::GetCollapsedWidth() const {
  if (mItemWidths.empty()) return GetFloorWidth();
  return mItemWidths.front() + GetFirstItemChrome();
}

qelui::RectF32 UI_ModeSwitcher::GetItemRect(std::int32_t index) const {
  if (index < 0 || index > mLastVisibleIndex) return {};
  return mItemViews[index]->UI_GetLocalRectF(/*inParent=*/true);
}

float UI_ModeSwitcher::GetMinimumWidthToDisplayItem(std::int32_t index) const {
  if (mEllipsisWidth == 0) {
    const qelcore::UTF16String ellipsis =
        mUppercase ? qelcore::string::ToUpperCase(u"\u2026") : qelcore::UTF16String(u"\u2026");
    mEllipsisWidth = GetItemFont().GetWidth(ellipsis) + 2 * kTextPadding + 1;
  }
  return std::min(mItemWidths.at(index), mEllipsisWidth);
}

qelui::ui::Connection UI_ModeSwitcher::AddItemsChangedHandler(ChangeListener listener) {
  return mItemsChangedListeners.Add(std::move(listener));
}

qelui::ui::Connection UI_ModeSwitcher::AddCollapsedChangedHandler(ChangeListener listener) {
  return mCollapsedListeners.Add(std::move(listener));
}

qelui::ui::Connection UI_ModeSwitcher::AddWidthShortageChangedHandler(
    WidthShortageListener listener) {
  return mWidthShortageListeners.Add(std::move(listener));
}

void UI_ModeSwitcher::UI_SetToolTip(const qelcore::UTF16String& text, int width) {
  // The items show the bar's own tooltip; the gripper and the glyph have theirs.
  UI_InteractiveControlView::UI_SetToolTip(text, width);
  mMainToolTipView->UI_SetToolTip(text, width);
  UI_SetAccessibleName(text);
}

void UI_ModeSwitcher::SetResizeGripperToolTip(const qelcore::UTF16String& text, int width) {
  mResizeToolTipView->UI_SetToolTip(text, width);
}

void UI_ModeSwitcher::SetExtendedOptionsToolTip(const qelcore::UTF16String& text, int width) {
  mExtendedOptionsToolTipView->UI_SetToolTip(text, width);
}

UI_ModeSwitcher::Geometry UI_ModeSwitcher::GetGeometry() const {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  const float height = GetPreferredHeight();
  RectF32 bar{frame.x + frame.width - mBarWidth, frame.y, mBarWidth, frame.height};
  if (frame.height > height) {
    const float margin = (frame.height - height) * 0.5F;
    bar.y += margin;
    bar.height -= 2 * margin;
  }
  const RectF32 gripper{bar.x, bar.y, mUserResizable ? kGripperWidth : 0, bar.height};
  const float right = bar.x + bar.width;
  return {bar,
          gripper,
          {right - kGlyphWidth, bar.y, kGlyphWidth, bar.height},
          gripper.x + gripper.width + (mUserResizable ? kGap : 0),
          right - kGlyphWidth - kGap};
}

void UI_ModeSwitcher::MeasureItems(const tamrel::array_t& items,
                                   std::vector<qelcore::UTF16String>& texts,
                                   std::vector<float>& widths) const {
  const qelui::paint::FontP font = GetItemFont();
  for (const tamrel::any_regular_t& item : items) {
    // An item without a name fails as one whose name is not a string.
    static const tamrel::any_regular_t kNoName;
    const auto* found = tamrel::find_value(item.cast<tamrel::dictionary_t>(), "name"_name);
    const auto& name = (found ? *found : kNoName).cast<tamrel::string_t>();
    qelcore::UTF16String text = qelcore::string::UTF8to16({name.c_str(), name.size()});
    if (mUppercase) text = qelcore::string::ToUpperCase(text);
    widths.push_back(font.GetWidth(text) + 2 * kTextPadding);
    texts.push_back(std::move(text));
  }
}

void UI_ModeSwitcher::CalculateItemWidths() {
  std::vector<qelcore::UTF16String> texts;
  std::vector<float> widths;
  MeasureItems(mItemSet, texts, widths);
  mItemTexts = std::move(texts);
  mItemWidths = std::move(widths);
}

float UI_ModeSwitcher::GetSnappedWidth(float preferred, bool useFrame) const {
  if (mItemWidths.empty()) return GetFloorWidth();
  const float frameWidth = GetFrameWidth();
  float width = mItemWidths.front() + GetFirstItemChrome();
  if (useFrame && width > frameWidth) {
    const bool ellipsisFits = GetMinimumWidthToDisplayItem(0) + GetFirstItemChrome() <= frameWidth;
    return ellipsisFits ? frameWidth : GetFloorWidth();
  }
  const float limit = useFrame ? std::min(frameWidth, preferred) : preferred;
  for (std::size_t i = 1; i < mItemWidths.size(); ++i) {
    const float itemWidth = mItemWidths[i];
    if (useFrame && width + itemWidth + kGap > frameWidth) break;
    const float space = std::min(itemWidth, limit - (width + kGap));
    if (space <= kLeastItemSpace && space - kTextPadding <= itemWidth * 0.5F) break;
    width += itemWidth + kGap;
  }
  return width;
}

void UI_ModeSwitcher::UpdateWidth() {
  // While the gripper is dragged the bar follows the pointer exactly.
  const bool settled = !mDoingResizeScrub;
  const float target = settled && mCollapsed ? GetCollapsedWidth() : mUserPreferredWidth;
  float width = std::min(GetFrameWidth(), target);
  if (settled && mUserResizable) width = GetSnappedWidth(width, /*useFrame=*/true);
  if (width == mBarWidth) return;
  mBarWidth = width;
  UI_Invalidate();
  LayoutItems(/*force=*/true);
}

void UI_ModeSwitcher::SendWidthShortageChanged() {
  const float needed = mDoingResizeScrub ? mUserPreferredWidth
                       : mCollapsed      ? GetCollapsedWidth()
                                         : GetSnappedWidth(mUserPreferredWidth, /*useFrame=*/false);
  SendControlMessages(mWidthShortageListeners,
                      WidthShortageChangedMessage(*this, needed - GetFrameWidth()));
}

void UI_ModeSwitcher::LayoutItems(bool force) {
  if (!mLayoutStale && !force) return;
  const Geometry geometry = GetGeometry();
  mMainToolTipView->UI_SetLocalRectF(geometry.bar);
  mResizeToolTipView->UI_SetLocalRectF(geometry.gripper);

  mLastVisibleIndex = -1;
  float x = geometry.itemsStart;
  std::size_t shown = 0;
  for (; shown < mItemWidths.size(); ++shown) {
    const float space = geometry.itemsEnd - x;
    const auto index = static_cast<std::int32_t>(shown);
    if (GetMinimumWidthToDisplayItem(index) > space) break;
    if (shown == mItemViews.size()) {
      mItemViews.push_back(qelcore::utility::MakeRef<ItemView>(*this, index));
      ChildPushBack(mItemViews.back());
    }
    ItemView& view = *mItemViews[shown];
    view.UI_SetLocalRectF({std::floor(x), geometry.bar.y,
                           std::ceil(std::min(space, mItemWidths[shown])), geometry.bar.height});
    view.UI_Show(true);
    view.UI_Invalidate();
    mLastVisibleIndex = index;
    x += mItemWidths[shown] + kGap;
  }
  for (std::size_t i = shown; i < mItemViews.size(); ++i)
    mItemViews[i]->UI_Show(false);

  mOverflowStale = true;
  mLayoutStale = false;
  UI_Invalidate();
}

void UI_ModeSwitcher::ChangeCollapsed(bool collapse, bool relayout, bool force) {
  const bool before = mCollapsed;
  if (collapse == before) return;
  const float collapsedWidth = GetCollapsedWidth();
  if (!collapse) {
    mCollapsed = false;
    if (relayout) {
      UpdateWidth();
      SendWidthShortageChanged();
      if (!force && collapsedWidth >= mBarWidth) {
        mCollapsed = true;
        SendWidthShortageChanged();
      }
    }
  } else if (force || mBarWidth > collapsedWidth) {
    mCollapsed = true;
    if (relayout) {
      UpdateWidth();
      SendWidthShortageChanged();
    }
  }
  if (mCollapsed != before) SendControlMessages(mCollapsedListeners, UI_ControlMessage(*this));
}

void UI_ModeSwitcher::ItemsChanged() {
  LayoutItems(/*force=*/true);
  const Geometry geometry = GetGeometry();
  const auto last = static_cast<std::int32_t>(mItemWidths.size()) - 1;
  if (mLastVisibleIndex == -1 ||
      (mLastVisibleIndex == last &&
       geometry.bar.x + geometry.bar.width - kGlyphWidth > GetItemRect(last).Right() + kGap)) {
    UpdateWidth();
  }
}

void UI_ModeSwitcher::UI_SetLocalRectF(const qelui::RectF32& frame) {
  if (frame == UI_GetLocalRectF(/*inParent=*/true)) return;
  UI_InteractiveControlView::UI_SetLocalRectF(frame);
  mLayoutStale = true;
  UpdateWidth();
  LayoutItems(/*force=*/false);
  mExtendedOptionsToolTipView->UI_SetLocalRectF(GetGeometry().glyph);
  SendWidthShortageChanged();
}

void UI_ModeSwitcher::CancelPress() {
  if (mCapture) qelui::ui::UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
}

std::int32_t UI_ModeSwitcher::GetItemAt(qelui::PointF32 point) const {
  for (std::int32_t i = 0; i <= mLastVisibleIndex; ++i) {
    if (GetItemRect(i).Contains(point)) return i;
  }
  return -1;
}

void UI_ModeSwitcher::ChooseItem(std::int32_t index, qelui::utility::ModKeys modKeys) {
  SetValue(GetItemValue(index));
  SendValueChangedMessage(modKeys);
}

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
      if (startBarWidth > collapsedWidth && !mCollapsed) {
        ChangeCollapsed(true, /*relayout=*/true, /*force=*/true);
      } else {
        UpdateWidth();
      }
    } else {
      SetUserPreferredWidth(snapped);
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
  copy->UI_SetLocalRectF({-1, -1, mItemWidths[index], bar.height});
  copy->SetDownState(true);
  mDragWindow->SetContent(copy, {mItemWidths[index] - 2, bar.height - 2});

  const RectF32 item = GetItemRect(index);
  mDragOffset = {item.x - position.x, item.y - position.y};
  mDragItemIndex = index;
  mDropIndex = index;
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

void UI_ModeSwitcher::DoMoveItemScrub(qelui::PointF32 position) {
  MoveDragWindow(position);
  const Geometry geometry = GetGeometry();
  float x = geometry.itemsStart;
  std::int32_t drop = 0;
  for (; static_cast<std::size_t>(drop) < mItemWidths.size(); ++drop) {
    const float space = geometry.itemsEnd - x;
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
  if (!cancelled) MoveItem(mDragItemIndex, mDropIndex);
}

bool UI_ModeSwitcher::UI_DoKeyboardEvent(qelui::ui::UI_Node* target,
                                         const qelui::ui::KeyboardEvent& event) {
  using enum qelui::ui::KeyboardCode;
  if (target != this || !event.IsKeyDown() || IsDisabled() || mLastVisibleIndex < 0 ||
      (event.code != kLeft && event.code != kRight)) {
    return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);
  }
  std::int32_t selected = -1;
  for (std::int32_t i = 0; i <= mLastVisibleIndex; ++i) {
    if (IsSelected(i)) selected = i;
  }
  const std::int32_t next = selected < 0 ? 0 : selected + (event.code == kRight ? 1 : -1);
  if (next >= 0 && next <= mLastVisibleIndex && next != selected) ChooseItem(next, event.modKeys);
  return true;
}

}  // namespace qelvesklumo::controls
