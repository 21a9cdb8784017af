#include <qelvesklumo/controls/PopupPlacement.h>

#include <qelui/ui/KeyboardEvent.h>
#include <qelui/ui/UI_Node.h>
#include <qelui/utility/MonitorInfo.h>

namespace qelvesklumo::controls {

using qelcore::geom::RoundToPixels;

qelui::RectI32 GetGlobalPixelFrame(const qelui::ui::UI_Node& control) {
  const qelui::RectF32 global =
      control.UI_LocalToGlobalF(control.UI_GetLocalRectF(/*inParent=*/false));
  const int left = RoundToPixels(global.x);
  const int top = RoundToPixels(global.y);
  return {left, top, RoundToPixels(global.Right()) - left, RoundToPixels(global.Bottom()) - top};
}

qelui::RectI32 PlacePopup(const qelui::RectI32& control, qelui::PointI32 size, PopupFit fit) {
  const qelui::RectI32 monitor = qelui::utility::GetMonitorRectFromRect(control);
  qelui::RectI32 popup{control.x, control.Bottom(), size.x, size.y};
  if (monitor.Bottom() < popup.Bottom()) {
    if (control.y - size.y > monitor.y) {
      popup.y = control.y - size.y;
    } else {
      popup.height = monitor.Bottom() - popup.y;
    }
  }
  if (fit == PopupFit::kBothWays && monitor.Right() < popup.Right()) {
    if (const int left = control.Right() - size.x; left > monitor.x) {
      popup.x = left;
    } else {
      popup.width = monitor.Right() - popup.x;
    }
  }
  return popup;
}

PopupClosing GetPopupClosing(const qelui::ui::KeyboardEvent& event) {
  using qelui::ui::KeyboardCode;
  if (!event.IsKeyDown() || event.IsRepeat()) return PopupClosing::kNone;
  if (event.CompareShortcut(KeyboardCode::kReturn) || event.CompareShortcut(KeyboardCode::kEnter)) {
    return PopupClosing::kAccept;
  }
  return event.CompareShortcut(KeyboardCode::kEscape) ? PopupClosing::kCancel : PopupClosing::kNone;
}

}  // namespace qelvesklumo::controls
