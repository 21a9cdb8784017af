/*
 * Shows a content view in a separate window placed by the control, and treats the time it is open
 * as one interactive change. InitPopupWindow has to supply the content first, since DoPopupMenu
 * does nothing without it. DoPopupMenu marks the control open and begins the change, and
 * ClosePopup ends it as finished or cancelled. The mOpen flag pairs the two, and also silences the
 * tooltip.
 */
#include <qelvesklumo/controls/UI_PopupWindow.h>

#include <qelcore/debug/Assert.h>
#include <qelui/paint/Image.h>
#include <qelvesklumo/controls/PopupPlacement.h>
#include <qelvesklumo/controls/UI_PopupWindowWindow.h>
#include <qelvesklumo/view/UI_LumoSubView.h>

#include <cmath>
#include <utility>

namespace qelvesklumo::controls {
namespace {

constexpr qelui::PointF32 kSizeWithoutPicture{20, 21};
// Above and below the picture.
constexpr float kPictureMargin = 2 + 4;
constexpr float kDividerRoom = 20;
constexpr float kArrowRoom = 10;
constexpr float kSideMargin = 10;

}  // namespace

// These sizes hold until there is content; TakeContentSize then replaces them.
UI_PopupWindow::UI_PopupWindow(int width, int height) : mPopupWidth(width), mPopupHeight(height) {
  UI_SetNodeID("UI_PopupWindow");
}

UI_PopupWindow::~UI_PopupWindow() {
  if (mWindow) mWindow->UI_Show(false);
}

void UI_PopupWindow::InitPopupWindow(qelui::ui::UI_SubViewSharedPtr content) {
  mPopupWindow = std::move(content);
  // Null content leaves the control without a popup, and no window is made.
  if (!mPopupWindow) return qelcore::debug::DoSimpleAssert("mPopupWindow != NULL");
  if (auto* lumo = dynamic_cast<UI_LumoSubView*>(mPopupWindow.get())) {
    lumo->SetDrawBackground(true);
    lumo->SetDrawOutline(true);
    // The window floats over a dialog of the same colour, and needs a firmer edge than a panel.
    lumo->SetOutlineColor(qelui::ui::ColorID::kPlainLine);
  }
  TakeContentSize();
  if (!mWindow) MakeWindow();
}

void UI_PopupWindow::TakeContentSize() {
  const qelui::RectF32 frame = mPopupWindow->UI_GetLocalRectF(/*inParent=*/false);
  mPopupWidth = qelcore::geom::ToPixels(std::ceil(frame.width));
  mPopupHeight = qelcore::geom::ToPixels(std::ceil(frame.height));
}

void UI_PopupWindow::MakeWindow() {
  mWindow = qelcore::utility::MakeRef<UI_PopupWindowWindow>(*this);
  mWindow->SetContent(mPopupWindow);
}

qelui::RectF32 UI_PopupWindow::GetPreferredSize() const {
  qelui::PointF32 size = kSizeWithoutPicture;
  if (const auto* image = GetImage()) {
    size = {static_cast<float>(image->GetWidth()),
            static_cast<float>(image->GetHeight()) + kPictureMargin};
  }
  // The divider takes precedence over the arrow, and their rooms don't add up. A picture of 16 by
  // 16 gives 46 by 22 with the divider, 36 by 22 with just the arrow and 26 by 22 with neither.
  const float room = GetDrawDivider() ? kDividerRoom : ShouldDrawPopupArrow() ? kArrowRoom : 0;
  return {0, 0, size.x + room + kSideMargin, size.y};
}

qelui::PointF32 UI_PopupWindow::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  return GetPreferredSize().Size();
}

qelcore::UTF16String UI_PopupWindow::UI_GetToolTip() const {
  return mOpen ? qelcore::UTF16String() : UI_PicturePopup::UI_GetToolTip();
}

void UI_PopupWindow::DoPopupMenu() {
  if (mOpen || !mPopupWindow) return;
  const auto self = UI_Retain();
  if (!mWindow) MakeWindow();
  // The content may have changed its size since the last opening, so it is measured again before
  // the window is placed.
  TakeContentSize();
  const qelui::RectI32 frame =
      PlacePopup(GetGlobalPixelFrame(*this), {mPopupWidth, mPopupHeight}, PopupFit::kBothWays);
  // The open state and the change come before the window shows, as ClosePopup returns at once
  // while mOpen is false.
  mOpen = true;
  SetDownState(true);
  BeginInteractiveChange();
  mWindow->ShowPopupWindow(frame);
}

void UI_PopupWindow::ClosePopup(bool cancel) {
  if (!mOpen) return;
  const auto self = UI_Retain();
  // Clearing the flag before the listeners are told makes a nested call return, so the change ends
  // just once.
  mOpen = false;
  if (cancel) {
    CancelInteractiveChange();
  } else {
    FinishedUserChange();
    FinishInteractiveChange();
  }
  UI_Invalidate();
  UI_GainKeyboardFocus(qelui::ui::FocusReason::kProgram);
  SetDownState(false);
}

}  // namespace qelvesklumo::controls
