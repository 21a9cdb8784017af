/*
 * Turns plain text into rich-text markup that keeps its characters and spacing, and shows it as a
 * tool tip at the mouse.
 */
#include <qelui/qt/ToolTip.h>

#include <qelui/qt/Conversions.h>

#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>

namespace qelui::qt {

QString ToToolTipMarkup(std::u16string_view text, int width) {
  const QString plain = ToQt(text);
  const QString escaped = plain.toHtmlEscaped();
  // The unescaped text is measured, since escaping lengthens it: an ampersand becomes five
  // characters.
  if (width <= 0 || QFontMetrics(QToolTip::font()).size(0, plain).width() <= width) {
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(escaped);
  }
  // One arg call fills both places at once, so a "%1" within the text is not replaced.
  return QStringLiteral(
             "<table width='%1'><tr><td style='white-space:pre-wrap'>%2</td></tr></table>")
      .arg(QString::number(width), escaped);
}

bool ShowToolTip(QWidget& widget, QHelpEvent& event, std::u16string_view text, int width) {
  if (text.empty()) return false;
  // Given the widget's rectangle, Qt hides the tip once the mouse leaves it.
  QToolTip::showText(event.globalPos(), ToToolTipMarkup(text, width), &widget, widget.rect());
  event.accept();
  return true;
}

}  // namespace qelui::qt
