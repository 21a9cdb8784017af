#include <tests/support/ui/Screenshot.h>

#include <gtest/gtest.h>
#include <QDir>
#include <QWidget>

namespace test_support {

QImage Screenshot(Target target) { return target.Widget().grab().toImage(); }

void SaveScreenshot(Target target, std::string_view name) {
  const QImage image = Screenshot(target);
  const QString folder = qEnvironmentVariable("QELUI_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QString path = QDir(folder).filePath(QString::fromUtf8(QByteArrayView(name)) + ".png");
  EXPECT_TRUE(QDir().mkpath(folder) && image.save(path)) << path.toStdString();
}

}  // namespace test_support
