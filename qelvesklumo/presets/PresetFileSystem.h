#pragma once

// The file operations of presets: saves that replace the file whole, under a lock beside it. A
// failure is an answer, and leaves the file as it was.

#include <qelcore/config/Export.h>
#include <qelcore/filesupport/File.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qelvesklumo::presets {

// A save writes its text to "<file>.saving-XXXXXX" beside the file, then renames it over the file.
inline constexpr std::string_view kTemporaryInfix = ".saving-";
inline constexpr std::size_t kTemporaryTagLength = 6;
// The longest name that a folder entry may have, in bytes.
inline constexpr std::size_t kMaximumNameLength = 255;

// The name of the file beside `fileName` that ends in `suffix`: the two joined, or, where that
// would be too long for a folder entry, the start of `fileName`, "~" and eight hexadecimal digits
// of a hash of the whole name, then `suffix`. `suffix` is at most 32 bytes.
QELVESKLUMO_API std::string SiblingName(std::string_view fileName, std::string_view suffix);

// Whether `name` is a temporary that a save of the file `fileName` (both in one folder) makes.
QELVESKLUMO_API bool IsTemporaryOf(std::string_view name, std::string_view fileName);

// What a save needs to know of the file that it replaces, links followed.
struct PresetFileStatus {
  bool exists = false;
  // The permission bits, with set-user, set-group and sticky.
  unsigned mode = 0;
  unsigned owner = 0;
  unsigned group = 0;
  // The number of names that the file has in all.
  std::uint64_t links = 1;
  std::uint64_t size = 0;
};

// The steps of a save, where a test can make one fail. Paths are UTF-8. Failures are answers; none
// throws. An instance may be used by one save at a time.
class QELVESKLUMO_API PresetFileSystem {
 public:
  static constexpr std::chrono::milliseconds kLockTimeout{5000};

  explicit PresetFileSystem(std::chrono::milliseconds lockTimeout = kLockTimeout)
      : mLockTimeout(lockTimeout) {}
  virtual ~PresetFileSystem() = default;

  // What the file holds, or whether it is absent or unreadable.
  virtual qelcore::filesupport::File::Contents Read(const std::string& path);
  virtual PresetFileStatus Status(const std::string& path);
  // Whether this process may read and write the file, which exists.
  virtual bool MayChange(const std::string& path);
  // The file that `path` names, symbolic links followed to the last one's target, which need not
  // exist; `path` itself when it is no link, or when the links go round or cannot be read.
  virtual std::string Resolve(const std::string& path);
  // Creates a new, empty temporary beside `target`, with the mode that the process gives new
  // files; gives its descriptor and sets `path`, or -1.
  virtual int CreateTemporary(const std::string& target, std::string& path);
  // Gives the file the mode of `like`, and its owner and group where the process may.
  virtual bool CopyMode(int file, const PresetFileStatus& like);
  // Opens the existing file `path` to be written anew, emptied; gives its descriptor, or -1.
  virtual int OpenToRewrite(const std::string& path);
  virtual bool Write(int file, std::string_view bytes);
  virtual bool Flush(int file);
  virtual bool Close(int file);
  virtual bool Rename(const std::string& from, const std::string& to);
  // A second name for the file `from`.
  virtual bool Link(const std::string& from, const std::string& to);
  virtual bool Remove(const std::string& path);
  virtual bool Exists(const std::string& path);
  // The names of the entries of `folder`; none if it cannot be listed.
  virtual std::vector<std::string> List(const std::string& folder);

  // Takes the exclusive advisory lock of the file `path`, made when missing, which other processes
  // take the same way; waits for it up to the lock timeout. Gives a descriptor that holds the lock
  // until Unlock, or -1. The lock is the file's, not its name's: it survives renames of others.
  virtual int Lock(const std::string& path);
  virtual void Unlock(int lock);

 private:
  std::chrono::milliseconds mLockTimeout;
};

QELVESKLUMO_API PresetFileSystem& DefaultPresetFileSystem();

}  // namespace qelvesklumo::presets
