#include <qelcore/filesupport/File.h>

#include <qelcore/filesupport/detail/NativePath.h>

#include <fstream>

namespace qelcore::filesupport {

UTF16String File::GetName() const { return mPath.substr(mPath.rfind(u'/') + 1); }

bool File::Exists() const {
  std::error_code error;
  return std::filesystem::is_regular_file(detail::NativePath(mPath), error);
}

std::uint64_t File::Size() const {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(detail::NativePath(mPath), error);
  return error ? 0 : size;
}

std::optional<std::string> File::Read() const {
  if (!Exists()) return std::nullopt;
  std::ifstream stream(detail::NativePath(mPath), std::ios::binary);
  std::string bytes(Size(), '\0');
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

}  // namespace qelcore::filesupport
