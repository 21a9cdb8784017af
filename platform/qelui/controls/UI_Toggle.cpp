/*
 * Shows one of two child views according to mMode. SetValue, AddView and a click that swaps all
 * end in ShowCurrentView, which sets the visibility of both views and the accessible name, while
 * CentreViews places them after a change of view or size.
 */
#include <qelui/controls/UI_Toggle.h>

#include <qelui/controls/UI_StaticText.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

constexpr float kSideMargin = 12;
constexpr float kHeight = 28;

}  // namespace

UI_Toggle::UI_Toggle(ui::UI_NodeSharedPtr onView, ui::UI_NodeSharedPtr offView, ToggleMode mode,
                     bool swapsOnClick)
    : mMode(mode), mSwapsOnClick(swapsOnClick) {
  AddView(ToggleMode::kOn, std::move(onView));
  AddView(ToggleMode::kOff, std::move(offView));
}

void UI_Toggle::AddView(ToggleMode mode, ui::UI_NodeSharedPtr view) {
  ui::UI_NodeSharedPtr& slot = View(mode);
  // The old view must leave the children before its slot is overwritten. A null view just empties
  // the slot.
  if (slot) ChildRemove(slot);
  slot = std::move(view);
  if (slot) ChildPushBack(slot);
  ShowCurrentView();
  CentreViews();
}

void UI_Toggle::SetValue(ToggleMode mode) {
  if (std::exchange(mMode, mode) == mode) return;
  ShowCurrentView();
}

void UI_Toggle::ShowCurrentView() {
  for (const ToggleMode mode : {ToggleMode::kOn, ToggleMode::kOff}) {
    if (const auto& view = View(mode)) view->UI_Show(mode == mMode);
  }
  // The button has no text of its own: the view that is shown names it.
  if (const auto* text = dynamic_cast<const UI_StaticText*>(View(mMode).get())) {
    UI_SetAccessibleName(text->GetValue());
  }
  UI_Invalidate();
}

// Both views count, so swapping them does not change the size: widths of 40 and 55 give 55 + 24 =
// 79.
PointF32 UI_Toggle::UI_GetMinRecommendedSize() const {
  float width = 0;
  for (const ToggleMode mode : {ToggleMode::kOn, ToggleMode::kOff}) {
    if (const auto& view = View(mode)) width = std::max(width, view->UI_GetLocalRectF(true).width);
  }
  return {std::ceil(width + 2 * kSideMargin), kHeight};
}

PointF32 UI_Toggle::UI_GetPreferredSize(const paint::SupplierInterface*) const {
  return UI_GetMinRecommendedSize();
}

void UI_Toggle::Trigger(utility::ModKeys modKeys) {
  // A listener may release the toggle while the message is being sent.
  const auto self = UI_Retain();
  // Swaps before the message goes out, so listeners read the new mode.
  if (mSwapsOnClick) SetValue(mMode == ToggleMode::kOn ? ToggleMode::kOff : ToggleMode::kOn);
  SendButtonChangedMessage(modKeys);
}

void UI_Toggle::UI_SizeChanged(const RectF32& area) {
  UI_Button::UI_SizeChanged(area);
  CentreViews();
}

void UI_Toggle::CentreViews() {
  const RectF32 frame = UI_GetLocalRectF(/*inParent=*/false);
  for (const ToggleMode mode : {ToggleMode::kOn, ToggleMode::kOff}) {
    const auto& view = View(mode);
    if (!view) continue;
    RectF32 rect = view->UI_GetLocalRectF(true);
    // Rounded down to keep the view on whole pixels: 55 in a frame of 100 starts at 22, not 22.5.
    rect.x = std::floor((frame.width - rect.width) / 2);
    rect.y = std::floor((frame.height - rect.height) / 2);
    if (rect != view->UI_GetLocalRectF(true)) view->UI_SetLocalRectF(rect);
  }
}

}  // namespace qelui::controls
