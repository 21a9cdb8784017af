// The entry point of the test programs that need Qt. They run offscreen, unless
// QELUI_TEST_PLATFORM names another platform, and a warning of Qt counts as a report. Dialogs are
// Qt's own, which a test can answer.

#include <qelui/ui/Application.h>
#include <tests/support/ExpectedReports.h>
#include <tests/support/ui/SampleIcons.h>
#include <tests/support/ui/UserActions.h>

#include <gtest/gtest.h>
#include <QApplication>

#include <cstdio>

namespace {

// These speak of the machine, not of the code under test.
bool IsAboutPlatform(const QString& message) {
  return message.startsWith("This plugin does not support") ||
         message.startsWith("QStandardPaths:");
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (IsAboutPlatform(message)) return;
  if (type == QtWarningMsg || type == QtCriticalMsg) {
    test_support::Report(message.toStdString());
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

class Tidier : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    qelui::utility::SetResourceManager(&test_support::SampleIcons());
  }

  void OnTestEnd(const testing::TestInfo&) override {
    test_support::LetGoOfEverything();
    test_support::ProcessEvents();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Tidier);

  qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QELUI_TEST_PLATFORM", "offscreen").toUtf8());
  qInstallMessageHandler(HandleQtMessage);
  // The desktop's own file dialogs could not be answered.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  const QApplication application(argc, argv);
  qelui::ui::StartApplication();
  return RUN_ALL_TESTS();
}
