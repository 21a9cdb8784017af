#include <qelui/utility/MonitorInfo.h>

#include <qelui/qt/Conversions.h>
#include <qelui/ui/Application.h>

#include <QGuiApplication>
#include <QScreen>

namespace qelui::utility {

RectI32 GetMonitorRectFromRect(const RectI32& rect) {
  ui::StartApplication();
  const QRect wanted{rect.x, rect.y, std::max(rect.width, 1), std::max(rect.height, 1)};
  const QScreen* best = QGuiApplication::primaryScreen();
  qint64 bestArea = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shown = screen->geometry() & wanted;
    if (const qint64 area = qint64{shown.width()} * shown.height(); area > bestArea) {
      best = screen;
      bestArea = area;
    }
  }
  return best ? qt::FromQt(best->availableGeometry()) : rect;
}

}  // namespace qelui::utility
