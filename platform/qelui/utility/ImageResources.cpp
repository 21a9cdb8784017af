#include <qelui/utility/ImageResources.h>

#include <qelui/utility/ResourceManager.h>

#include <QString>

namespace qelui::utility {
namespace {

using paint::ImageFileType;

constexpr ImageFileType kTypesByPreference[] = {ImageFileType::kSVG, ImageFileType::kPNG,
                                                ImageFileType::kJPG};

QString FromUTF8(std::string_view text) { return QString::fromUtf8(text.data(), std::ssize(text)); }

}  // namespace

std::u16string_view GetResourceType(ImageFileType type) {
  switch (type) {
    case ImageFileType::kJPG: return u"jpg";
    case ImageFileType::kSVG: return u"svg";
    default: return u"png";
  }
}

ImageFileType GetFileTypeFromImageName(std::string_view name, std::string& baseName) {
  const auto dot = name.rfind('.');
  const QString extension = dot == name.npos ? QString() : FromUTF8(name.substr(dot + 1));
  baseName = name.substr(0, dot);
  for (const auto type : kTypesByPreference) {
    if (extension.compare(QStringView(GetResourceType(type)), Qt::CaseInsensitive) == 0) {
      return type;
    }
  }
  return ImageFileType::kPNG;
}

std::string GetResourceImageNameFromRawImageNameSimple(std::string_view name,
                                                       const ResourceManager* manager) {
  if (name.find('.') == name.npos) {
    for (const auto type : kTypesByPreference) {
      if (HasResourceImage(manager, name, type)) {
        return std::string(name) + '.' +
               QStringView(GetResourceType(type)).toString().toStdString();
      }
    }
  }
  return std::string(name);
}

bool HasResourceImage(const ResourceManager* manager, std::string_view baseName,
                      ImageFileType type) {
  return manager &&
         manager->HasResource(FromUTF8(baseName).toStdU16String(), GetResourceType(type));
}

}  // namespace qelui::utility
