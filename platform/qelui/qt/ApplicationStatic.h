#pragma once

#include <qelui/ui/Application.h>

#include <QCoreApplication>

#include <utility>

namespace qelui::qt {

// The one `T` of the Qt application: made on first use, and destroyed while Qt's fonts and images
// are still there, which a plain static is not.
template <typename T>
T& ApplicationStatic() {
  static T* instance = nullptr;
  if (!instance) {
    ui::StartApplication();
    instance = new T;
    qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
  }
  return *instance;
}

}  // namespace qelui::qt
