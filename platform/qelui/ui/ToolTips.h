#pragma once

#include <qelcore/config/Export.h>

namespace qelui::ui {

// The width in pixels at which a tooltip wraps.
inline constexpr int kDefaultToolTipWidth = 400;

// Takes down the tooltip that is showing, if any.
QELVESKLUMO_API void DisposeTip();

// No node shows a tooltip while one of these exists.
class QELVESKLUMO_API UI_SuspendToolTips {
 public:
  UI_SuspendToolTips();
  UI_SuspendToolTips(const UI_SuspendToolTips&) = delete;
  UI_SuspendToolTips& operator=(const UI_SuspendToolTips&) = delete;
  ~UI_SuspendToolTips();

  static bool IsActive();
};

}  // namespace qelui::ui
