#pragma once

#include <qelcore/string/Strings.h>

#include <filesystem>

namespace qelcore::filesupport::detail {

// Empty for a path that holds a NUL, which the system would cut short and take for another.
inline std::filesystem::path NativePath(std::u16string_view path) {
  if (path.find(u'\0') != path.npos) return {};
  return string::UTF16to8(path);
}

}  // namespace qelcore::filesupport::detail
