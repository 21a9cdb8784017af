#pragma once

#include <qelui/paint/Geometry.h>

namespace qelui::utility {

// The part that windows may use of the monitor that shows most of `rect`, or of the primary monitor
// if none shows any of it. Both rectangles are global.
RectI32 GetMonitorRectFromRect(const RectI32& rect);

}  // namespace qelui::utility
