/*
 * Hands text to Qt's clipboard, which needs the QGuiApplication to exist first.
 */
#include <qelui/ui/Clipboard.h>

#include <qelui/qt/Conversions.h>

#include <QClipboard>
#include <QGuiApplication>

namespace qelui::ui {

void SetClipboardText(std::u16string_view text) {
  QGuiApplication::clipboard()->setText(qt::ToQt(text));
}

}  // namespace qelui::ui
