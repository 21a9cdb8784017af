/*
 * Lays out a row of modes in a bar at the right of its frame, and shows as many as fit between an
 * optional gripper and a glyph. New items are measured, stored and laid out, and ItemsChanged then
 * decides whether the bar's width must follow. That width, mBarWidth, is worked out by UpdateWidth
 * from the frame, the user's preferred width and the collapsed state, and GetGeometry derives the
 * rest from it. Measured widths must therefore be current before UpdateWidth, and mBarWidth before
 * LayoutItems. Listeners hear how much width is lacking, so that a host can change the frame.
 */
#include <qelvesklumo/controls/UI_ModeSwitcherParts.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/string/Strings.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using namespace tamrel::literals;
using qelui::RectF32;

constexpr float kGripperWidth = 5;
constexpr float kGlyphWidth = 25;
// A narrowed last item counts as shown when it gets more than this, or more than half its width
// and the text's padding.
constexpr float kLeastItemSpace = 53;

}  // namespace

UI_ModeSwitcher::UI_ModeSwitcher(bool userResizable)
    : mUserResizable(userResizable),
      mMainToolTipView(qelcore::utility::MakeRef<UI_ControlView>()),
      mResizeToolTipView(qelcore::utility::MakeRef<UI_ControlView>()),
      mExtendedOptionsToolTipView(qelcore::utility::MakeRef<UI_ControlView>()) {
  UI_SetNodeID("UI_ModeSwitcher");
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kPageTabList);
  SetWantsKeyboardFocus(true);
  SetFontStyleName(u"Bold");
  // These children carry one tooltip each, for the bar, the gripper and the glyph, and are given
  // their places when the bar is laid out or its frame changes.
  for (const auto& view : {mMainToolTipView, mResizeToolTipView, mExtendedOptionsToolTipView}) {
    ChildPushBack(view);
    view->UI_Show(true);
  }
}

// The item views are reference-counted and were made with a reference to this bar, so one that
// outlives it must be told that it is gone.
UI_ModeSwitcher::~UI_ModeSwitcher() {
  for (const ItemViewPtr& view : mItemViews)
    view->Disown();
}

void UI_ModeSwitcher::SetValue(const ValueType& value) {
  mOverflowStale = true;
  if (value == mValue) return;
  mValue = value;
  UI_Invalidate();
  // Each view's selected look depends on mValue through IsSelected, so all are redrawn, not just
  // the old and the new one.
  for (const ItemViewPtr& view : mItemViews)
    view->UI_Invalidate();
}

void UI_ModeSwitcher::SetItems(const tamrel::array_t& items) {
  // A press or a drag belongs to the items that were under the pointer.
  if (items != mItemSet) CancelPress();
  ReplaceItems(items);
}

void UI_ModeSwitcher::ReplaceItems(const tamrel::array_t& items) {
  std::vector<qelui::controls::ItemData> rows;
  std::vector<float> widths;
  // Measuring throws for a malformed item, so it fills local lists first, and a failure leaves the
  // old items, rows and widths in place.
  MeasureItems(items, rows, widths);
  if (items != mItemSet) {
    mItemSet = items;
    ++mArraysVersion;
    UI_Invalidate();
  }
  mItemRows.Reset(std::move(rows));
  mItemWidths = std::move(widths);
  ItemsChanged();
}

// `to` is a position in the old order, before which the item is put, and the count itself means
// the end. Moving 0 to 2 in A B C D skips A, takes B, then puts A ahead of C: B A C D. A `to` of
// `from` + 1 keeps the order but still sends the message.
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

// The reference leads into mItemSet, so it should not be kept across a change of the items.
const UI_ModeSwitcher::ValueType& UI_ModeSwitcher::GetItemValue(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= mItemSet.size()) {
    throw std::out_of_range("no such mode");
  }
  const auto& item = mItemSet[index].cast<tamrel::dictionary_t>();
  if (!item.contains("value"_name)) qelcore::debug::DoSimpleAssert("item.count(key_value)");
  return tamrel::dictionary_get(item, "value"_name);
}

// The index must be valid, as it is not checked here. An item without a value is never selected,
// and items with equal values are selected together.
bool UI_ModeSwitcher::IsSelected(std::int32_t index) const {
  const auto* item = mItemSet[index].get_if<tamrel::dictionary_t>();
  const auto* value = item ? tamrel::find_value(*item, "value"_name) : nullptr;
  return value && *value == mValue;
}

// Returns whether the list changed; an equal one leaves mArraysVersion as it is. The items and
// both lists of actions share that counter.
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
  // Zero marks the ellipsis as unmeasured, so the next call of GetMinimumWidthToDisplayItem
  // measures it again.
  mEllipsisWidth = 0;
  CalculateItemWidths();
  UpdateWidth();
  // Forced, because UpdateWidth lays out just when the bar's width changes, and the items may have
  // new widths inside an unchanged bar.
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
  // A frame no wider than both the old and the new preference limits the bar either way. In a
  // frame of 200, going from 300 to 250 changes nothing, while going from 300 to 150 needs a new
  // width.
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
  // Views past the last visible index may exist but are hidden with an old rectangle, so they
  // count as having none.
  if (index < 0 || index > mLastVisibleIndex) return {};
  return mItemViews[index]->UI_GetLocalRectF(/*inParent=*/true);
}

// An item can be cut down to an ellipsis but never needs more than its full width: with an
// ellipsis width of 30, an item of 80 needs 30 and one of 22 needs 22. A bad index is reported and
// gets the ellipsis width.
float UI_ModeSwitcher::GetMinimumWidthToDisplayItem(std::int32_t index) const {
  if (mEllipsisWidth == 0) {
    const qelcore::UTF16String ellipsis =
        mUppercase ? qelcore::string::ToUpperCase(u"\u2026") : qelcore::UTF16String(u"\u2026");
    mEllipsisWidth = GetItemFont().GetWidth(ellipsis) + 2 * kTextPadding + 1;
  }
  if (index < 0 || index >= static_cast<std::int32_t>(mItemWidths.size())) {
    qelcore::debug::DoSimpleAssert(
        "item_index >= 0 && item_index < (std::int32_t)mItemWidths.size()");
    return mEllipsisWidth;  // No item is narrower than an ellipsis would make it.
  }
  return std::min(mItemWidths[static_cast<std::size_t>(index)], mEllipsisWidth);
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

// The bar hangs on the frame's right edge. With a frame 300 wide and mBarWidth 200 it starts at
// 100, the gripper takes 100 to 105 and the glyph 275 to 300, and the items lie between them, a
// gap away from each. A frame of height 40 with a preferred height of 30 gets a margin of 5 above
// and below; a lower frame is filled.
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

// Appends to both lists, so callers pass them empty. Each width is taken after the change to upper
// case, since that alters the text's width.
void UI_ModeSwitcher::MeasureItems(const tamrel::array_t& items,
                                   std::vector<qelui::controls::ItemData>& rows,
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
    rows.push_back({.text = std::move(text)});
  }
}

void UI_ModeSwitcher::CalculateItemWidths() {
  std::vector<qelui::controls::ItemData> rows;
  std::vector<float> widths;
  MeasureItems(mItemSet, rows, widths);
  mItemRows.Reset(std::move(rows));
  mItemWidths = std::move(widths);
}

// Finds the width at which the bar ends after a whole item. The first item is counted whatever
// `preferred` is. With `useFrame` false the frame sets no limit, which tells how wide the bar
// would like to be.
float UI_ModeSwitcher::GetSnappedWidth(float preferred, bool useFrame) const {
  if (mItemWidths.empty()) return GetFloorWidth();
  const float frameWidth = GetFrameWidth();
  float width = mItemWidths.front() + GetFirstItemChrome();
  if (useFrame && width > frameWidth) {
    // A first item too wide for the frame is shown shortened across the whole frame if an ellipsis
    // fits, and otherwise the bar falls back to its floor width.
    const bool ellipsisFits = GetMinimumWidthToDisplayItem(0) + GetFirstItemChrome() <= frameWidth;
    return ellipsisFits ? frameWidth : GetFloorWidth();
  }
  const float limit = useFrame ? std::min(frameWidth, preferred) : preferred;
  for (std::size_t i = 1; i < mItemWidths.size(); ++i) {
    const float itemWidth = mItemWidths[i];
    if (useFrame && width + itemWidth + kGap > frameWidth) break;
    const float space = std::min(itemWidth, limit - (width + kGap));
    // For an item of 100, a space of 60 counts as shown and adds the full 100, so the result can
    // exceed `preferred`, though not the frame when that is used. A space of 50 is at most half
    // the item and ends the row before it.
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
  // An unchanged width skips the layout, so callers that changed the items or the frame must see
  // to it themselves.
  if (width == mBarWidth) return;
  mBarWidth = width;
  UI_Invalidate();
  LayoutItems(/*force=*/true);
}

void UI_ModeSwitcher::SendWidthShortageChanged() {
  // The message holds the width wanted minus the frame's: 320 wanted in 300 gives 20, and in 400
  // gives -80, which is room to spare.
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
    // The last item may be narrowed. With 50 left, an item of 80 and an ellipsis width of 30, it
    // is shown 50 wide; x still moves on by the full 80, so the next space is negative and the
    // loop ends.
    if (GetMinimumWidthToDisplayItem(index) > space) break;
    if (shown == mItemViews.size()) {
      mItemViews.push_back(qelcore::utility::MakeRef<ItemView>(*this, index));
      ChildPushBack(mItemViews.back());
    }
    // View i stands for item i and is reused when the items change, so it is redrawn even if its
    // rectangle stays the same.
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

// `relayout` false changes just the state and leaves the width to the caller. Unless forced, a bar
// already no wider than its collapsed width does not collapse.
void UI_ModeSwitcher::ChangeCollapsed(bool collapse, bool relayout, bool force) {
  const bool before = mCollapsed;
  if (collapse == before) return;
  const float collapsedWidth = GetCollapsedWidth();
  if (!collapse) {
    mCollapsed = false;
    if (relayout) {
      UpdateWidth();
      SendWidthShortageChanged();
      // The message above gives a listener the chance to widen the frame. If the bar is still no
      // wider than when collapsed, the state goes back and the width wanted is sent again.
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
  // Compared with the state at the start, so an expansion that was taken back sends no collapsed
  // message.
  if (mCollapsed != before) SendControlMessages(mCollapsedListeners, UI_ControlMessage(*this));
}

void UI_ModeSwitcher::ItemsChanged() {
  LayoutItems(/*force=*/true);
  const Geometry geometry = GetGeometry();
  const auto last = static_cast<std::int32_t>(mItemWidths.size()) - 1;
  // The width is worked out again if nothing fits, or if all items fit with more than a gap left
  // before the glyph. When some items overflow, the bar keeps its width.
  if (mLastVisibleIndex == -1 ||
      (mLastVisibleIndex == last &&
       geometry.bar.x + geometry.bar.width - kGlyphWidth > GetItemRect(last).Right() + kGap)) {
    UpdateWidth();
  }
}

void UI_ModeSwitcher::UI_SetLocalRectF(const qelui::RectF32& frame) {
  if (frame == UI_GetLocalRectF(/*inParent=*/true)) return;
  UI_InteractiveControlView::UI_SetLocalRectF(frame);
  // UpdateWidth lays out and clears this flag if the bar's width changes; if not, the unforced
  // LayoutItems below sees it still set and does the work, so the items are placed once either
  // way.
  mLayoutStale = true;
  UpdateWidth();
  LayoutItems(/*force=*/false);
  // The glyph's place depends on the frame and not on mBarWidth, which is why it is set here and
  // not in LayoutItems with the other two.
  mExtendedOptionsToolTipView->UI_SetLocalRectF(GetGeometry().glyph);
  SendWidthShortageChanged();
}

}  // namespace qelvesklumo::controls
