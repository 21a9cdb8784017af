// Each test runs in a process of its own, which starts without a Qt application.

#include <qelui/ui/Application.h>
#include <qelui/ui/UI_Dialog.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace qelui::ui {
namespace {

using qelcore::utility::MakeRef;
using testing::ExitedWithCode;

// Clears all three variables first, so that the desktop the tests run on cannot supply a display.
// A null variable leaves them all unset.
void SetDisplay(const char* variable, const char* value) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    qunsetenv(name);
  }
  if (variable) qputenv(variable, value);
}

boost::intrusive_ptr<UI_Dialog> ShowDialog() {
  auto dialog = MakeRef<UI_Dialog>(DialogOptions{});
  dialog->UI_Show(true);
  return dialog;
}

// Exits with 0 if the first dialog is refused, and a second one shows once there is a display.
void FailAndRecover(const char* variable, const char* value) {
  SetDisplay(variable, value);
  try {
    ShowDialog();
  } catch (const std::runtime_error& error) {
    std::fputs(error.what(), stderr);
    SetDisplay("QT_QPA_PLATFORM", "offscreen");
    // _Exit skips static destructors and exit handlers. If the first ShowDialog does not throw,
    // the function returns instead of exiting, and EXPECT_EXIT fails.
    std::_Exit(ShowDialog()->UI_IsOnScreen() ? 0 : 1);
  }
}

TEST(ApplicationDeathTest, WithoutADisplayTheHostGetsAnError) {
  const char* message = "Cannot open a display";
  EXPECT_EXIT(FailAndRecover(nullptr, nullptr), ExitedWithCode(0), message);
  EXPECT_EXIT(FailAndRecover("DISPLAY", ":4711"), ExitedWithCode(0), message);
  for (const char* platform : {"xcb", "nonesuch"}) {
    EXPECT_EXIT(FailAndRecover("QT_QPA_PLATFORM", platform), ExitedWithCode(0),
                "Cannot open a display with the platform \"" + std::string(platform) + '"');
  }
}

void OutliveHostsApplication() {
  SetDisplay("QT_QPA_PLATFORM", "offscreen");
  char program[] = "host";
  char* arguments[] = {program, nullptr};
  // QApplication keeps a reference to the count and uses the argument array as long as it lives,
  // so both are declared outside its block.
  int count = 1;

  boost::intrusive_ptr<UI_Dialog> kept;
  QPointer<QWidget> released;
  {
    const QApplication application(count, arguments);
    kept = ShowDialog();
    // The only reference to this dialog ends with the statement, while kept still holds its dialog
    // when the application is destroyed. QPointer turns null once the widget is deleted.
    released = ShowDialog()->UI_GetPlatformView();
  }
  kept.reset();
  // The condition reads as (released || started), so 0 needs both the widget gone and no
  // application running.
  std::exit(released || IsApplicationStarted() ? 1 : 0);
}

TEST(ApplicationDeathTest, ANodeMayOutliveTheHostsApplication) {
  EXPECT_EXIT(OutliveHostsApplication(), ExitedWithCode(0), "");
}

void StopAndStartAgain() {
  SetDisplay("QT_QPA_PLATFORM", "offscreen");
  // The returned dialog is dropped at once, so this function holds none when the application
  // stops.
  ShowDialog();
  StopApplication();
  const bool stopped = !QApplication::instance();
  std::exit(stopped && ShowDialog()->UI_IsOnScreen() ? 0 : 1);
}

TEST(ApplicationDeathTest, TheToolkitsOwnApplicationMayBeStoppedOrLeftRunning) {
  EXPECT_EXIT(StopAndStartAgain(), ExitedWithCode(0), "");
}

}  // namespace
}  // namespace qelui::ui
