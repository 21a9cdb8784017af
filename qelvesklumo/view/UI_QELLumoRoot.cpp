/*
 * Connects a view's layout and focus to its toolkit container. Sizes pass from AdjustTo through
 * LUMOAdjust, which applies the minimums, to the holder's layout engine. The holder also supplies
 * the focused node, while the dialog comes from casting what GetRootContainer returns.
 */
#include <qelvesklumo/view/UI_QELLumoRoot.h>

#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/view/widget/FactoryToken.h>

#include <algorithm>
#include <cmath>

namespace qelvesklumo {
namespace {

// A minimum of 0 passes the length through, even a negative one, which std::max alone would turn
// into 0.
std::int32_t RaisedTo(std::int32_t minimum, std::int32_t length) {
  return minimum == 0 ? length : std::max(minimum, length);
}

}  // namespace

UI_QELLumoRoot::UI_QELLumoRoot(std::string name, const FactoryToken& token)
    : mName(std::move(name)), mViewHolder(token.mViewHolder) {}

void UI_QELLumoRoot::SetInitialFocus() {
  if (mViewHolder->GetTopLevelParent() || mViewHolder->GetPlatformWindow()) FocusInitialNode();
}

void UI_QELLumoRoot::FocusInitialNode() const {
  if (const auto node = mViewHolder->GetFocusedNode()) {
    node->UI_GainKeyboardFocus(qelui::ui::FocusReason::kTabForward);
  }
}

qelui::ui::UI_NodeSharedPtr UI_QELLumoRoot::GetNodeWithInitialFocus() {
  return mViewHolder->GetFocusedNode();
}

name_t UI_QELLumoRoot::GetDefaultLayoutTheme() const {
  if (mName == "dialog") return "dialog"_name;
  if (mName == "panel" || mName == "subview") return "panel"_name;
  return {};
}

boost::intrusive_ptr<qelui::ui::UI_Dialog> UI_QELLumoRoot::GetParentDialog() {
  return boost::dynamic_pointer_cast<qelui::ui::UI_Dialog>(GetRootContainer());
}

void UI_QELLumoRoot::CloseDialog(qelui::ui::DialogResponse response) {
  // The local pointer keeps the dialog alive through the close, which may destroy this root, so no
  // member is touched afterwards.
  const auto dialog = GetParentDialog();
  if (!dialog) return;
  if (response == qelui::ui::DialogResponse::kOk) {
    dialog->DefaultCloseOk();
  } else {
    dialog->DefaultCloseCancel();
  }
}

std::pair<std::int32_t, std::int32_t> UI_QELLumoRoot::LUMOAdjust(
    tamrel::lumo_t::evaluate_options_t options, std::int32_t width, std::int32_t height,
    bool full) {
  width = RaisedTo(mMinWidth, width);
  height = RaisedTo(mMinHeight, height);
  // The lock keeps the view and its engine in memory during the layout. For a released view the
  // layout is skipped and the raised size still returned.
  if (const auto view = mViewHolder->GetHandle().Lock()) {
    if (full) {
      view->GetLumoEngine().evaluate(options, width, height);
    } else {
      view->GetLumoEngine().relayout(options, width, height);
    }
  }
  return {width, height};
}

void UI_QELLumoRoot::AdjustTo(const qelui::RectF32& area) {
  // The size is rounded up first, and then the far edge that it reaches from the origin.
  const auto length = [](float origin, float size) {
    // Origin 0.5 and size 10.2 give ceil(0.5 + 11) - floor(0.5) = 12, where rounding up the plain
    // sum 10.7 would give 11.
    return static_cast<std::int32_t>(std::ceil(origin + std::ceil(size)) - std::floor(origin));
  };
  LUMOAdjust(tamrel::lumo_t::evaluate_relative, length(area.x, area.width),
             length(area.y, area.height), /*full=*/false);
}

}  // namespace qelvesklumo
