#pragma once

#include <qelui/paint/Geometry.h>

namespace qelui::ui {
struct KeyboardEvent;
class UI_Node;
}  // namespace qelui::ui

namespace qelvesklumo::controls {

// The control's frame in global coordinates, each edge on the nearest whole pixel.
qelui::RectI32 GetGlobalPixelFrame(const qelui::ui::UI_Node& control);

enum class PopupFit { kVertically, kBothWays };

// Where a popup window of `size` opens for `control` (global pixels): below it and left-aligned.
// Where the monitor has no room below, it goes above the control if it fits there, and is
// otherwise cut at the monitor's bottom. With kBothWays, one that runs past the monitor's right
// edge is right-aligned with the control if that keeps it on the monitor, and is otherwise cut.
qelui::RectI32 PlacePopup(const qelui::RectI32& control, qelui::PointI32 size, PopupFit fit);

// What a key does to a popup window: Return and Enter accept what was done in it, and Escape
// cancels it. A repeated key does nothing.
enum class PopupClosing { kNone, kAccept, kCancel };
PopupClosing GetPopupClosing(const qelui::ui::KeyboardEvent& event);

}  // namespace qelvesklumo::controls
