/*
 * Draws a small arrow button and opens a popup window with a sub-view below it. SetSubView creates
 * the window on first use and hands it the content; a press or Trigger then goes through Open,
 * which sets the button down and shows the window. The window hides itself and reports back
 * through PopupWindowClosed, which lets the button up again. Whether it is open is not stored here
 * but read from the window's visibility.
 */
#include <qelvesklumo/controls/UI_FlyoutSubView.h>

#include <qelui/paint/Painter.h>
#include <qelui/paint/Path.h>
#include <qelvesklumo/controls/UI_FlyoutSubViewWindow.h>

#include <cmath>
#include <utility>

namespace qelvesklumo::controls {
namespace {

using namespace qelui::controls;
using qelui::PointF32;
using qelui::ui::ColorID;

constexpr PointF32 kButtonSize{19, 20};
constexpr PointF32 kArrowSize{7, 5};

struct ArrowColors {
  ColorID shadow;
  ColorID tip;
  ColorID base;
};

// With a skin, tip and base get the same colour, so the arrow has no gradient. Without one,
// disabled wins over down, and down over rollover, so a pressed button under the pointer looks
// pressed.
ArrowColors GetArrowColors(const UI_FlyoutSubView& button, ControlState state) {
  using Skin = qelui::skins::core::SkinInterface<UI_FlyoutSubView>;
  if (const Skin* skin = button.UI_GetCurrentSkinSet().GetSkin<UI_FlyoutSubView>()) {
    const ColorID arrow = skin->GetArrowColor(state);
    return {skin->GetShadowColor(state), arrow, arrow};
  }
  using enum ColorID;
  if (state.Test(kStateDisabled)) {
    return {kArrowShadowDisabled, kArrowTipDisabled, kArrowBaseDisabled};
  }
  if (state.Test(kStateDown)) return {kArrowShadowDown, kArrowTipDown, kArrowBaseDown};
  if (state.Test(kStateRollover)) {
    return {kArrowShadowRollover, kArrowTipRollover, kArrowBaseRollover};
  }
  return {kArrowShadow, kArrowTip, kArrowBase};
}

// `base` is the middle of the arrow's top edge.
qelui::paint::PathP MakeArrow(PointF32 base) {
  // A base of (10, 5) gives the corners (6.5, 5) and (13.5, 5) and the tip (10, 10).
  const PointF32 half{kArrowSize.x / 2, 0};
  qelui::paint::PathP arrow;
  arrow.MoveTo(base - half).LineTo(base + half).LineTo({base.x, base.y + kArrowSize.y}).Close();
  return arrow;
}

}  // namespace

UI_FlyoutSubView::UI_FlyoutSubView() {
  UI_SetAccessibleRole(qelui::ui::AccessibleRole::kButtonMenu);
  UI_SetLocalRectF({0, 0, kButtonSize.x, kButtonSize.y});
  SetWantsKeyboardFocus(true);
}

UI_FlyoutSubView::~UI_FlyoutSubView() {
  if (mWindow) mWindow->UI_Show(false);
}

void UI_FlyoutSubView::SetSubView(qelui::ui::UI_SubViewSharedPtr subView) {
  // The window copies the button's wish for keyboard focus when it is made here; a later change on
  // the button does not reach it.
  if (!mWindow) mWindow = qelcore::utility::MakeRef<UI_FlyoutSubViewWindow>(*this);
  mWindow->Reroot(std::move(subView));
}

bool UI_FlyoutSubView::IsOpen() const { return mWindow && mWindow->UI_IsShown(); }

void UI_FlyoutSubView::Open(bool closesOnEscape) {
  if (!mWindow || mWindow->ChildCount() == 0 || IsOpen()) return;
  // The field that loses the focus may finish an edit, whose listener may release this button.
  const auto self = UI_Retain();
  SetDownState(true);
  mWindow->ShowPopupWindow(closesOnEscape);
}

void UI_FlyoutSubView::PopupWindowClosed() {
  SetDownState(false);
  UI_GainKeyboardFocus(qelui::ui::FocusReason::kProgram);
}

// Whoever came in without the pointer needs a way out without it.
void UI_FlyoutSubView::Trigger(qelui::utility::ModKeys) { Open(/*closesOnEscape=*/true); }

bool UI_FlyoutSubView::UI_DoMouseEvent(UI_Node*, const qelui::ui::MouseEvent& event) {
  if (!event.IsAction(qelui::ui::PointerAction::kPress)) return !mWindow;
  Open(/*closesOnEscape=*/false);
  return true;
}

PointF32 UI_FlyoutSubView::UI_GetPreferredSize(const qelui::paint::SupplierInterface*) const {
  return UI_GetLocalRectF(/*inParent=*/false).Size();
}

qelcore::UTF16String UI_FlyoutSubView::UI_GetToolTip() const {
  return IsOpen() ? qelcore::UTF16String() : UI_Button::UI_GetToolTip();
}

void UI_FlyoutSubView::DrawButtonFace(const DrawButtonParameters& parameters,
                                      qelui::paint::Painter& painter) const {
  const PointF32 center = parameters.rect.Center();
  // Rounding the left edge before adding the half width puts the arrow's corner on a whole pixel.
  // In a face of 19 by 20 at the origin the centre is (9.5, 10), so the left edge is at 6, the
  // middle at 9.5 and the top at 8.
  const PointF32 base{std::round(center.x - kArrowSize.x / 2) + kArrowSize.x / 2,
                      std::round(center.y - kArrowSize.y / 2)};
  const PointF32 tip{base.x, base.y + kArrowSize.y};
  const bool light = UI_GetCurrentTheme().GetIconType() == qelui::ui::IconType::kForLightTheme;
  const PointF32 shadowOffset = light ? PointF32{2, 2} : PointF32{-1, -1};
  const ArrowColors colors = GetArrowColors(*this, parameters.state);

  auto& surface = painter.GetSurface();
  // The shadow goes first so that the arrow covers their overlap.
  surface.Fill(MakeArrow(base + shadowOffset), {GetColor(colors.shadow)});
  surface.Fill(MakeArrow(base), {GetColor(colors.tip), {{tip, base, GetColor(colors.base)}}});
}

}  // namespace qelvesklumo::controls
