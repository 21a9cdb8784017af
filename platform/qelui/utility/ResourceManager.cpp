#include <qelui/utility/ResourceManager.h>

#include <qelui/qt/Conversions.h>
#include <qelui/qt/ToolkitIcons.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace qelui::utility {
namespace {

// Empty unless the resource is a regular file inside the folder.
QString FindFile(std::u16string_view folder, std::u16string_view name, std::u16string_view type) {
  using qt::ToQt;
  const QString relative = QDir::cleanPath(ToQt(name) + u'.' + ToQt(type));
  if (QDir::isAbsolutePath(relative) || relative.startsWith(u"../") || relative.contains(u'\0')) {
    return {};
  }
  const QString path = QDir(ToQt(folder)).filePath(relative);
  return QFileInfo(path).isFile() ? path : QString();
}

class ProcessResourceManager final : public ResourceManager {
 public:
  void SetHostResources(const ResourceManager* manager) {
    mHost = manager == this ? nullptr : manager;
  }

  bool HasResource(std::u16string_view name, std::u16string_view type) const override {
    return HostHas(name, type) || !ReadOwn(name, type).empty();
  }

  std::vector<std::uint8_t> ReadResource(std::u16string_view name,
                                         std::u16string_view type) const override {
    if (HostHas(name, type)) return mHost->ReadResource(name, type);
    const std::string own = ReadOwn(name, type);
    return {own.begin(), own.end()};
  }

 private:
  bool HostHas(std::u16string_view name, std::u16string_view type) const {
    return mHost && mHost->HasResource(name, type);
  }

  static std::string ReadOwn(std::u16string_view name, std::u16string_view type) {
    return type == u"svg" ? qt::GetToolkitIcon(name) : std::string();
  }

  const ResourceManager* mHost = nullptr;
};

ProcessResourceManager& GetProcessResources() {
  static ProcessResourceManager manager;
  return manager;
}

}  // namespace

OS_ResourceManager::OS_ResourceManager(std::u16string folder) : mFolder(std::move(folder)) {}

bool OS_ResourceManager::HasResource(std::u16string_view name, std::u16string_view type) const {
  return !FindFile(mFolder, name, type).isEmpty();
}

std::vector<std::uint8_t> OS_ResourceManager::ReadResource(std::u16string_view name,
                                                           std::u16string_view type) const {
  QFile file(FindFile(mFolder, name, type));
  if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

const ResourceManager* GetResourceManager() { return &GetProcessResources(); }

void SetResourceManager(const ResourceManager* manager) {
  GetProcessResources().SetHostResources(manager);
}

}  // namespace qelui::utility
