// Linked into the modal dialog of docs/hosting.md in place of its user, who presses Return once the
// dialog is open.

#include <qelcore/config/InitializerRegistrar.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

void PressReturnOnceOpen() {
  QTimer::singleShot(10, [] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      QTest::keyClick(dialog, Qt::Key_Return);
    } else {
      PressReturnOnceOpen();
    }
  });
}

const qelcore::config::InitializerRegistrar kUser("the user", PressReturnOnceOpen);

}  // namespace

// The page's host never destroys the application that the library made for it, and fontconfig
// keeps memory until then. Read only under the leak sanitizer.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
