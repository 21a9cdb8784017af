/*
 * Answers questions about a file by its path, and reads it whole. Load tells an absent file from
 * an unreadable one; Read folds both into nothing.
 */
#include <qelcore/filesupport/File.h>

#include <qelcore/filesupport/detail/NativePath.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace qelcore::filesupport {
namespace {
constexpr std::size_t kChunk = 65536;
}

// Without a slash, rfind gives npos, which plus one wraps to 0 and so takes the whole path.
UTF16String File::GetName() const { return mPath.substr(mPath.rfind(u'/') + 1); }

bool File::Exists() const {
  std::error_code error;
  return std::filesystem::is_regular_file(detail::NativePath(mPath), error);
}

std::uint64_t File::Size() const {
  std::error_code error;
  // On failure this returns the largest value, not 0, hence the test of `error`.
  const std::uintmax_t size = std::filesystem::file_size(detail::NativePath(mPath), error);
  return error ? 0 : size;
}

File::Contents File::Load() const {
  const std::filesystem::path path = detail::NativePath(mPath);
  if (path.empty()) return {.state = Contents::State::kAbsent};
  Contents contents;
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its kind can be
  // checked.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file < 0) {
    contents.error = errno;
    const bool absent = errno == ENOENT || errno == ENOTDIR;
    contents.state = absent ? Contents::State::kAbsent : Contents::State::kUnreadable;
    return contents;
  }
  // Only a regular file is read: a device or a pipe could give bytes without end.
  struct stat status {};
  // Asked of the open descriptor, not the path, so the file checked is the file read.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    contents.error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    contents.state = Contents::State::kUnreadable;
  } else {
    contents.state = Contents::State::kRead;
    char buffer[kChunk];
    for (;;) {
      const ssize_t n = ::read(file, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Replaces the whole result, so bytes read before the failure are not passed off as a
        // file.
        contents = {.state = Contents::State::kUnreadable, .error = errno};
        break;
      }
      if (n == 0) break;
      contents.bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(file);
  return contents;
}

std::optional<std::string> File::Read() const {
  Contents contents = Load();
  // An empty file was read, and so gives an empty string rather than nothing.
  if (contents.state != Contents::State::kRead) return std::nullopt;
  return std::move(contents.bytes);
}

}  // namespace qelcore::filesupport
