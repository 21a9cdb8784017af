/*
 * Asks Qt's input method for its locale and returns that language's native name, or nothing for
 * the C locale.
 */
#include <qelui/ui/KeyboardLanguage.h>

#include <QGuiApplication>
#include <QInputMethod>
#include <QLocale>

namespace qelui::ui {

qelcore::UTF16String GetKeyboardLanguageName() {
  const QLocale keyboard = QGuiApplication::inputMethod()->locale();
  if (keyboard.language() == QLocale::C) return {};
  return keyboard.nativeLanguageName().toStdU16String();
}

}  // namespace qelui::ui
