#pragma once

// Paths of files and the operations on them. Values, for any thread; a failure of the file system
// is an answer, never an exception.

#include <qelcore/config/Export.h>
#include <qelcore/filesupport/Dir.h>

#include <cstdint>
#include <optional>
#include <string>

namespace qelcore::filesupport {

// The path of a file, which need not exist. Paths are formed as those of a Dir.
class QELVESKLUMO_API File {
 public:
  explicit File(std::u16string_view path) : mPath(Dir(path).FullPath()) {}
  File(const Dir& folder, std::u16string_view name) : mPath(Dir(folder, name).FullPath()) {}

  const UTF16String& FullPath() const { return mPath; }

  // The last component, with its extension.
  UTF16String GetName() const;

  // True only of a regular file: a folder, a device or a pipe is none.
  bool Exists() const;

  // In bytes; 0 if the file does not exist.
  std::uint64_t Size() const;

  // What reading a whole file found. A file that is not there is absent; one that is there but
  // cannot be read (no permission, a folder in its place, an I/O error) is unreadable, with the
  // system's error number.
  struct Contents {
    enum class State { kRead, kAbsent, kUnreadable };
    State state = State::kAbsent;
    std::string bytes;
    int error = 0;
  };
  Contents Load() const;

  // All of the file's bytes, or nothing if it does not exist or cannot be read.
  std::optional<std::string> Read() const;

 private:
  UTF16String mPath;
};

}  // namespace qelcore::filesupport
