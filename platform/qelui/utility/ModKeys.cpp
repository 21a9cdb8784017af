/*
 * Prefers the keys that the input router gives, and asks Qt only when it gives none.
 */
#include <qelui/utility/ModKeys.h>

#include <qelui/qt/Events.h>
#include <qelui/qt/InputRouter.h>

#include <QGuiApplication>

namespace qelui::utility {

ModKeys GetCurrentModKeys() {
  return qt::InputRouter::GetMovedModKeys().value_or(
      qt::ToModKeys(QGuiApplication::keyboardModifiers()));
}

}  // namespace qelui::utility
