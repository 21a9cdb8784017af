/*
 * Translates between image names and the type and base name under which a ResourceManager is asked
 * for them.
 */
#include <qelui/utility/ImageResources.h>

#include <qelcore/string/Strings.h>
#include <qelui/utility/ResourceManager.h>

namespace qelui::utility {
namespace {

using paint::ImageFileType;
using qelcore::string::ToUpperCase;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

// The order decides which image wins when several types exist under one name.
constexpr ImageFileType kTypesByPreference[] = {ImageFileType::kSVG, ImageFileType::kPNG,
                                                ImageFileType::kJPG};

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
  const auto extension = ToUpperCase(UTF8to16(dot == name.npos ? "" : name.substr(dot + 1)));
  // Without a dot, `dot` is npos and the whole name is kept. An unknown extension is cut off too:
  // "photo.gif" gives "photo" and PNG.
  baseName = name.substr(0, dot);
  for (const auto type : kTypesByPreference) {
    if (extension == ToUpperCase(GetResourceType(type))) return type;
  }
  return ImageFileType::kPNG;
}

std::string GetResourceImageNameFromRawImageNameSimple(std::string_view name,
                                                       const ResourceManager* manager) {
  // Any dot counts as an extension, so "v1.2" is returned unchanged. "save" becomes "save.png" if
  // there is a PNG but no SVG, and stays "save" if no type is found.
  if (name.find('.') == name.npos) {
    for (const auto type : kTypesByPreference) {
      if (HasResourceImage(manager, name, type)) {
        return std::string(name) + '.' + UTF16to8(GetResourceType(type));
      }
    }
  }
  return std::string(name);
}

bool HasResourceImage(const ResourceManager* manager, std::string_view baseName,
                      ImageFileType type) {
  return manager && manager->HasResource(UTF8to16(baseName), GetResourceType(type));
}

}  // namespace qelui::utility
