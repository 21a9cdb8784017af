#pragma once

#include <tests/support/view/TestView.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <string>

namespace test_support {

// A resource folder for a view, with square pictures of one colour in it.
class PictureFolder {
 public:
  // `name`.png of `side` pixels, all in `color`.
  void AddSquare(const std::string& name, const QColor& color, int side = 16) const {
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(color);
    square.save(Path(name + ".png"));
  }

  void AddFile(const std::string& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }

  QString Path(const std::string& name) const {
    return mFolder.filePath(QString::fromStdString(name));
  }

  ViewOptions Options() const {
    return {.configure = [this](qelvesklumo::UI_Lumo& host) {
      host.SetResourceDirectory(mFolder.path().toStdU16String());
    }};
  }

 private:
  QTemporaryDir mFolder;
};

}  // namespace test_support
