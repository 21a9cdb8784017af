/*
 * Chooses among the usable areas of the screens, or among the replacements while there are any.
 * The list is gathered again for each query, primary screen first, so it is never out of date.
 */
#include <qelui/utility/MonitorInfo.h>

#include <qelui/qt/Conversions.h>
#include <qelui/ui/Application.h>

#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace qelui::utility {
namespace {

std::vector<RectI32>& ReplacedMonitors() {
  static std::vector<RectI32> monitors;
  return monitors;
}

std::vector<RectI32> GetMonitorRects() {
  if (!ReplacedMonitors().empty()) return ReplacedMonitors();
  ui::StartApplication();
  std::vector<RectI32> monitors;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    monitors.push_back(qt::FromQt(primary->availableGeometry()));
  }
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) {
      monitors.push_back(qt::FromQt(screen->availableGeometry()));
    }
  }
  return monitors;
}

}  // namespace

RectI32 GetMonitorRectFromRect(const RectI32& rect) {
  // A side of zero or less counts as one pixel, since an empty rectangle would overlap no monitor.
  const QRect wanted{rect.x, rect.y, std::max(rect.width, 1), std::max(rect.height, 1)};
  const std::vector<RectI32> monitors = GetMonitorRects();
  if (monitors.empty()) return rect;
  RectI32 best = monitors.front();
  qint64 bestArea = 0;
  for (const RectI32& monitor : monitors) {
    const QRect shown = QRect(monitor.x, monitor.y, monitor.width, monitor.height) & wanted;
    // Overlaps of 300x100 and then 500x100 give 30000 and 50000, so the second wins. On a tie the
    // earlier monitor stays.
    if (const qint64 area = qint64{shown.width()} * shown.height(); area > bestArea) {
      best = monitor;
      bestArea = area;
    }
  }
  return best;
}

void ReplaceMonitorRects(std::vector<RectI32> monitors) {
  ReplacedMonitors() = std::move(monitors);
}

}  // namespace qelui::utility
