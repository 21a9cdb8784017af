#include <qelui/controls/KeyCap.h>

#include <qelui/qt/Conversions.h>

#include <QPainter>
#include <QPalette>
#include <QWidget>

namespace qelui::controls {
namespace {

constexpr qreal kCornerRadius = 3;

}  // namespace

void DrawKeyCap(paint::SurfaceInterface& surface, const UI_ControlView& control,
                const RectF32& rect, std::u16string_view label,
                const std::optional<paint::ColorRGBA>& fill) {
  QPainter& painter = surface.GetQPainter();
  const QPalette& palette = control.UI_GetPlatformView()->palette();
  const QRectF area = qt::ToQt(rect);
  painter.setPen(palette.color(QPalette::Mid));
  painter.setBrush(fill ? qt::ToQt(*fill) : palette.color(QPalette::Button));
  // The outline's middle lies half a pixel inside, so that the whole line is in `rect`.
  painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
  painter.setPen(fill ? QColor(Qt::white) : palette.color(QPalette::ButtonText));
  painter.drawText(area, Qt::AlignCenter, qt::ToQt(label));
}

}  // namespace qelui::controls
