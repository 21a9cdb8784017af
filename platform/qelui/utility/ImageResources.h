#pragma once

#include <qelui/paint/Image.h>

#include <string>
#include <string_view>

namespace qelui::utility {

class ResourceManager;

// The resource type, which is also the file extension, of an image.
std::u16string_view GetResourceType(paint::ImageFileType type);

// Splits a name at its last dot into `baseName` and the type that the extension names, in any case
// of letters. No extension, or an unknown one, means PNG.
paint::ImageFileType GetFileTypeFromImageName(std::string_view name, std::string& baseName);

// Gives a name that has no extension the one that `manager` has an image for, preferring SVG.
// Other names are returned as they are, as are all names if `manager` is null.
std::string GetResourceImageNameFromRawImageNameSimple(std::string_view name,
                                                       const ResourceManager* manager);

// `manager` may be null.
bool HasResourceImage(const ResourceManager* manager, std::string_view baseName,
                      paint::ImageFileType type);

}  // namespace qelui::utility
