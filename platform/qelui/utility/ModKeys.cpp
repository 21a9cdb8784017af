#include <qelui/utility/ModKeys.h>

#include <qelui/qt/Events.h>

#include <QGuiApplication>

namespace qelui::utility {

ModKeys GetCurrentModKeys() { return qt::ToModKeys(QGuiApplication::keyboardModifiers()); }

}  // namespace qelui::utility
