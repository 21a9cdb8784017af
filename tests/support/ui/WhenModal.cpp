/*
 * Lets a test answer a window that blocks it. A timer polls from within the event loop of the
 * blocking window, hands the first new popup or modal window to the script, and then checks that
 * the script closed it.
 */
#include <tests/support/ui/WhenModal.h>

#include <tests/support/ui/UserActions.h>

#include <qelcore/config/ErrorManager.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace test_support {
namespace {

QWidget* BlockingWindow() {
  QWidget* menu = QApplication::activePopupWidget();
  return menu ? menu : QApplication::activeModalWidget();
}

void Run(const std::function<void(QWidget&)>& script, const QPointer<QWidget>& window) {
  // Lets the window become active.
  QCoreApplication::processEvents();
  if (window) qelcore::config::ExecuteTopLevelFunction([&] { script(*window); });
  if (window && window->isVisible()) {
    ADD_FAILURE() << "The script left the modal window open.";
    window->hide();
  }
}

}  // namespace

WhenModal::WhenModal(std::function<void(QWidget&)> script) : mWatch(std::make_unique<QTimer>()) {
  // Remembers the window open at construction, so that a nested instance waits for a different
  // one.
  mWatch->callOnTimeout([this, script = std::move(script), outer = QPointer(BlockingWindow())] {
    QWidget* window = BlockingWindow();
    if (!window || window == outer) return;
    // Stops before the script runs, whose own event processing could otherwise start it again. The
    // destructor also takes a running timer to mean that nothing opened.
    mWatch->stop();
    Run(script, window);
  });
  mWatch->start(1);
}

WhenModal::WhenModal(std::function<void()> script)
    : WhenModal([script = std::move(script)](QWidget&) { script(); }) {}

WhenModal::~WhenModal() { EXPECT_FALSE(mWatch->isActive()) << "No modal window opened."; }

void ChooseByKeyboard(Target control, int downs) {
  Focus(control);
  // Must exist before the space bar is pressed, as that call may not return until the menu has
  // closed.
  const WhenModal user([downs] {
    for (int i = 0; i != downs; ++i)
      PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Return);
  });
  PressKey(Qt::Key_Space);
}

}  // namespace test_support
