/*
 * Draws a target into an image, optionally saves it as a PNG, and can repeat a drawing under both
 * palettes. The palette belongs to the whole application, so it is swapped only within a scope
 * that restores it.
 */
#include <tests/support/ui/Screenshot.h>

#include <qelui/ui/Palettes.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QWidget>

namespace test_support {

QImage Screenshot(Target target) { return target.Widget().grab().toImage(); }

void SaveScreenshot(Target target, std::string_view name) {
  // Taken before the folder is looked at, so the painting code runs even when nothing is saved.
  const QImage image = Screenshot(target);
  const QString folder = qEnvironmentVariable("QELUI_SCREENSHOTS");
  if (folder.isEmpty()) return;
  const QString path = QDir(folder).filePath(QString::fromUtf8(QByteArrayView(name)) + ".png");
  // mkpath also succeeds for a folder that exists. A failure is recorded, but the test goes on.
  EXPECT_TRUE(QDir().mkpath(folder) && image.save(path)) << path.toStdString();
}

void InLightAndDark(const std::function<void(bool dark)>& draw) {
  const auto restore =
      qScopeGuard([old = QApplication::palette()] { QApplication::setPalette(old); });
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? qelui::ui::MakeDarkPalette() : qelui::ui::MakeLightPalette());
    draw(dark);
  }
}

}  // namespace test_support
