/*
 * Maps a name and a type to a file below a folder, and keeps the pointer to the host's manager.
 * HasResource and ReadResource both go through FindFile, so they accept the same names.
 */
#include <qelui/utility/ResourceManager.h>

#include <qelui/qt/Conversions.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace qelui::utility {
namespace {

// Empty unless the resource is a regular file inside the folder.
QString FindFile(std::u16string_view folder, std::u16string_view name, std::u16string_view type) {
  using qt::ToQt;
  // Cleaning comes before the test, so that inner steps are resolved first: "a/../b" becomes
  // "b.png" and passes, while "a/../../b" becomes "../b.png" and is refused.
  const QString relative = QDir::cleanPath(ToQt(name) + u'.' + ToQt(type));
  if (QDir::isAbsolutePath(relative) || relative.startsWith(u"../") || relative.contains(u'\0')) {
    return {};
  }
  const QString path = QDir(ToQt(folder)).filePath(relative);
  return QFileInfo(path).isFile() ? path : QString();
}

const ResourceManager* gManager = nullptr;

}  // namespace

OS_ResourceManager::OS_ResourceManager(std::u16string folder) : mFolder(std::move(folder)) {}

bool OS_ResourceManager::HasResource(std::u16string_view name, std::u16string_view type) const {
  return !FindFile(mFolder, name, type).isEmpty();
}

std::vector<std::uint8_t> OS_ResourceManager::ReadResource(std::u16string_view name,
                                                           std::u16string_view type) const {
  QFile file(FindFile(mFolder, name, type));
  // A file that cannot be opened reads as empty even where HasResource has just found it.
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

const ResourceManager* GetResourceManager() { return gManager; }

void SetResourceManager(const ResourceManager* manager) { gManager = manager; }

}  // namespace qelui::utility
