#pragma once

#include <qelui/paint/Color.h>
#include <qelui/paint/Geometry.h>

#include <QColor>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <string_view>

// Between the toolkit's values and Qt's.
namespace qelui::qt {

inline QPointF ToQt(PointF32 point) { return {point.x, point.y}; }
inline QRectF ToQt(const RectF32& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QRect ToQt(const RectI32& rect) { return {rect.x, rect.y, rect.width, rect.height}; }
inline QString ToQt(std::u16string_view text) { return QStringView(text).toString(); }

// `text` for one line, where Qt would show a line break as nothing and join the words around it.
inline QString ToQtLine(std::u16string_view text) {
  QString line = ToQt(text);
  for (QChar& character : line) {
    if (character == u'\n' || character == u'\r' || character == QChar::LineSeparator ||
        character == QChar::ParagraphSeparator) {
      character = u' ';
    }
  }
  return line;
}

inline QColor ToQt(const paint::ColorRGBA& color) {
  const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0F) : 0.0F; };
  return QColor::fromRgbF(unit(color.red), unit(color.green), unit(color.blue), unit(color.alpha));
}

inline RectI32 FromQt(const QRect& rect) {
  return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline paint::ColorRGBA FromQt(const QColor& color) {
  return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

inline QColor WithOpacity(QColor color, float opacity) {
  color.setAlphaF(opacity);
  return color;
}

// What a button, a tab or a menu shows as exactly `text`: to them "&" marks a mnemonic.
inline QString EscapeAmpersands(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

}  // namespace qelui::qt
