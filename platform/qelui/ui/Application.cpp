#include <qelui/ui/Application.h>

#include <qelcore/config/InitializerRegistrar.h>
#include <qelcore/utility/DeleteOnMainThread.h>
#include <qelcore/utility/OpenURL.h>
#include <qelui/qt/Accessibility.h>
#include <qelui/qt/InputRouter.h>
#include <qelui/qt/Peer.h>
#include <qelui/ui/Cursor.h>
#include <qelui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

#include <stdexcept>
#include <vector>

namespace qelui::ui {
namespace {

bool gStarted = false;

// Lives until StopApplication, or else as long as the process: Qt does not survive being taken
// down among static destructors.
QApplication* gOwnApplication = nullptr;

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// `named` is what QT_QPA_PLATFORM says, if anything.
[[noreturn]] void ThrowNoDisplay(const QByteArray& named = {}) {
  if (!named.isEmpty()) {
    throw std::runtime_error("Cannot open a display with the platform \"" + named.toStdString() +
                             "\" that QT_QPA_PLATFORM names. Set DISPLAY or WAYLAND_DISPLAY to one "
                             "that is running, or QT_QPA_PLATFORM to a platform that works, such "
                             "as offscreen to run without a display.");
  }
  throw std::runtime_error(
      "Cannot open a display. Set DISPLAY or WAYLAND_DISPLAY to one that is running, or set "
      "QT_QPA_PLATFORM=offscreen to run without one.");
}

// The platform plug-ins that Qt would try, separated by semicolons.
QByteArray WantedPlatforms() {
  if (QByteArray named = qgetenv("QT_QPA_PLATFORM"); !named.isEmpty()) return named;
  if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return "wayland;xcb";
  if (!qEnvironmentVariableIsEmpty("DISPLAY")) return "xcb";
  ThrowNoDisplay();
}

// Qt aborts if no platform starts. So it is given a last one that always does, and ending up on
// that one is the sign of failure.
QApplication* MakeApplication() {
  // The application refers to its arguments for all of its life.
  static char program[] = "qelui";
  static char option[] = "-platform";
  static std::string platforms;
  static char* arguments[4];
  static int count;

  const QByteArray wanted = WantedPlatforms();
  platforms = wanted.toStdString() + ";offscreen";
  arguments[0] = program;
  arguments[1] = option;
  arguments[2] = platforms.data();
  count = 3;

  auto application = std::make_unique<QApplication>(count, arguments);
  if (QApplication::platformName() == u"offscreen" && !wanted.contains("offscreen")) {
    ThrowNoDisplay(qgetenv("QT_QPA_PLATFORM"));
  }
  return application.release();
}

#else

QApplication* MakeApplication() {
  static char program[] = "qelui";
  static char* arguments[] = {program, nullptr};
  static int count = 1;
  return new QApplication(count, arguments);
}

#endif

bool OpenOnDesktop(const qelcore::UTF16String& url) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdU16String(url)));
}

// An opener that the host has installed stays.
void InstallURLOpener() {
  using qelcore::utility::SetURLOpener;
  if (const auto hosts = SetURLOpener(OpenOnDesktop)) SetURLOpener(hosts);
}

void PostToMainThread(std::function<void()> task) {
  QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
}

void Stop() {
  if (!gStarted) return;
  {
    const UI_Node::SilentScope silent;
    UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
  }
  qelcore::config::InitializerRegistrar::TerminateAll();
  SetCursor(Cursor::kDefault);
  qelcore::utility::SetMainThreadPoster(nullptr);
  qt::InputRouter::Uninstall();
  FlushDeferredDeletes();
  gStarted = false;
}

// No widget may be touched once the application has gone, so a node that outlives it loses its
// peer.
void ApplicationEnding() {
  std::vector<QPointer<QWidget>> peers;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (qt::PeerBase::Find(widget)) peers.emplace_back(widget);
  }
  for (const auto& peer : peers) {
    delete peer.data();
  }
  Stop();
}

}  // namespace

void StartApplication() {
  if (gStarted) return;
  if (!QCoreApplication::instance()) {
    gOwnApplication = MakeApplication();
  } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::runtime_error("The host's Qt application must be a QApplication.");
  }
  qelcore::utility::SetMainThreadPoster(PostToMainThread);
  InstallURLOpener();
  qt::InputRouter::Install();
  qt::InstallAccessibility();
  qRemovePostRoutine(ApplicationEnding);
  qAddPostRoutine(ApplicationEnding);
  gStarted = true;
  qelcore::config::InitializerRegistrar::InitializeAll();
}

bool IsApplicationStarted() { return gStarted; }

void StopApplication() {
  delete std::exchange(gOwnApplication, nullptr);
  Stop();
}

void FlushDeferredDeletes() {
  if (QCoreApplication::instance()) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace qelui::ui
