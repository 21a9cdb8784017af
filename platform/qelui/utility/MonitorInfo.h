#pragma once

#include <qelui/paint/Geometry.h>

#include <vector>

namespace qelui::utility {

// The part that windows may use of the monitor that shows most of `rect`, or of the primary monitor
// if none shows any of it. Both rectangles are global.
RectI32 GetMonitorRectFromRect(const RectI32& rect);

// Puts monitors with these usable parts in place of the screens' own, the first being the primary
// one, until it is called with none. For tests of windows that must stay on a monitor.
void ReplaceMonitorRects(std::vector<RectI32> monitors);

}  // namespace qelui::utility
