/*
 * Carries out the steps of a preset save with POSIX calls. A save resolves the path first, so that
 * the temporary and the lock lie in the folder of the real file; a rename cannot cross file
 * systems. SiblingName builds the names beside the file, and IsTemporaryOf must recognise what
 * CreateTemporary makes, so the two change together. Descriptors are handed out as plain integers,
 * which the caller gives back through Close or Unlock. The calls share no state but the lock
 * timeout, set at construction.
 */
#include <qelvesklumo/presets/PresetFileSystem.h>

#include <qelcore/string/Strings.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <thread>

namespace qelvesklumo::presets {
namespace {

constexpr std::chrono::milliseconds kLockPoll{10};
// As many links as the system follows in one path.
constexpr int kMaximumLinks = 40;
constexpr int kTemporaryAttempts = 100;
// Used both to make tags and to recognise them: a character dropped from here would leave older
// temporaries that contain it unrecognised.
constexpr std::string_view kTagCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool IsTagCharacter(char c) { return kTagCharacters.find(c) != std::string_view::npos; }

std::uint32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    // The cast keeps bytes above 127 from being sign-extended where char is signed. Processes must
    // agree on the hash, since the lock name of a long file name contains it.
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  }
  return hash;
}

// The folder part of `path`, with its last "/", and the name after it.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {{}, path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The start of the name of every temporary of `fileName`, before its tag.
std::string TemporaryStem(std::string_view fileName) {
  // The stem is cut from a full-length name, so that any shortening already leaves room for the
  // tag.
  std::string name =
      SiblingName(fileName, std::string(kTemporaryInfix) + std::string(kTemporaryTagLength, 'X'));
  name.resize(name.size() - kTemporaryTagLength);
  return name;
}

}  // namespace

std::string SiblingName(std::string_view fileName, std::string_view suffix) {
  if (fileName.size() + suffix.size() <= kMaximumNameLength) {
    return std::string(fileName) + std::string(suffix);
  }
  constexpr std::size_t kHashLength = 9;
  // With the suffix ".bak", 255 - 4 - 9 keeps 242 bytes. The name is longer than that whenever
  // this point is reached, so reading fileName[keep] stays in range.
  std::size_t keep = kMaximumNameLength - suffix.size() - kHashLength;
  // A character of several bytes is kept whole or not at all.
  while (keep > 0 && (static_cast<unsigned char>(fileName[keep]) & 0xC0) == 0x80)
    --keep;
  std::array<char, kHashLength + 1> hash{};
  std::snprintf(hash.data(), hash.size(), "~%08x", HashOf(fileName));
  return std::string(fileName.substr(0, keep)) + hash.data() + std::string(suffix);
}

bool IsTemporaryOf(std::string_view name, std::string_view fileName) {
  const std::string stem = TemporaryStem(fileName);
  if (name.size() != stem.size() + kTemporaryTagLength || !name.starts_with(stem)) return false;
  name.remove_prefix(stem.size());
  return std::all_of(name.begin(), name.end(), IsTagCharacter);
}

qelcore::filesupport::File::Contents PresetFileSystem::Read(const std::string& path) {
  return qelcore::filesupport::File(qelcore::string::UTF8to16(path)).Load();
}

PresetFileStatus PresetFileSystem::Status(const std::string& path) {
  struct stat status {};
  // Any failure, not just a missing file, gives the defaults: no file, one link, size 0. Examine
  // then relies on Read to tell absent from unreadable.
  if (::stat(path.c_str(), &status) != 0) return {};
  return {.exists = true,
          .mode = static_cast<unsigned>(status.st_mode & 07777),
          .owner = status.st_uid,
          .group = status.st_gid,
          .links = status.st_nlink,
          .size = static_cast<std::uint64_t>(status.st_size)};
}

bool PresetFileSystem::MayChange(const std::string& path) {
  // AT_EACCESS checks the effective user and group, as open does, instead of the real ones.
  return ::faccessat(AT_FDCWD, path.c_str(), R_OK | W_OK, AT_EACCESS) == 0;
}

std::string PresetFileSystem::Resolve(const std::string& path) {
  std::string current = path;
  for (int links = 0; links < kMaximumLinks; ++links) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::string target(std::max<std::size_t>(static_cast<std::size_t>(status.st_size) + 1, 4096),
                       '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    // A result that fills the buffer may have been cut short, so it counts as unreadable.
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(length));
    // A relative target starts from the link's own folder: "/a/b" pointing to "c" gives "/a/c".
    current = target.front() == '/' ? target : std::string(SplitPath(current).first) + target;
  }
  return path;
}

int PresetFileSystem::CreateTemporary(const std::string& target, std::string& path) {
  const auto [folder, name] = SplitPath(target);
  const std::string stem = std::string(folder) + TemporaryStem(name);
  // Seeded anew for each save, so that processes forked from one another pick other names.
  std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kTagCharacters.size() - 1);
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    std::string candidate = stem;
    for (std::size_t i = 0; i < kTemporaryTagLength; ++i)
      candidate += kTagCharacters[pick(random)];
    // O_EXCL makes the open fail on a name already taken, so no existing file is touched and
    // another tag is drawn.
    const int file =
        ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file >= 0) {
      path = std::move(candidate);
      return file;
    }
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

bool PresetFileSystem::CopyMode(int file, const PresetFileStatus& like) {
  // Only a privileged process can give the file to another owner; the mode is given all the same.
  [[maybe_unused]] const int owned = ::fchown(file, like.owner, like.group);
  // Set after the owner, because changing the owner can clear the set-user and set-group bits.
  return ::fchmod(file, static_cast<mode_t>(like.mode)) == 0;
}

int PresetFileSystem::OpenToRewrite(const std::string& path) {
  // The old text is gone once this succeeds, so RewriteInPlace needs it in memory beforehand.
  // Without O_CREAT, a missing file is a failure.
  return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
}

bool PresetFileSystem::Write(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(file, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take only part of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool PresetFileSystem::Flush(int file) { return ::fsync(file) == 0; }
bool PresetFileSystem::Close(int file) { return ::close(file) == 0; }

bool PresetFileSystem::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PresetFileSystem::Link(const std::string& from, const std::string& to) {
  // Fails when `to` already exists, so a backup made by another process since the Exists check is
  // not overwritten.
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool PresetFileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }
bool PresetFileSystem::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::vector<std::string> PresetFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return names;
  while (const dirent* entry = ::readdir(entries)) {
    // "." and ".." are included; callers filter by name.
    names.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  return names;
}

int PresetFileSystem::Lock(const std::string& path) {
  int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A lock file that may be read but not written still serves, as flock does not need write
  // access.
  if (lock < 0) lock = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + mLockTimeout;
  for (;;) {
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EINTR) continue;
    // The deadline is checked after an attempt, so even a zero timeout tries once.
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kLockPoll);
  }
  ::close(lock);
  return -1;
}

// Closing the descriptor releases the lock. The lock file stays, since removing it could let two
// processes lock different files under one name.
void PresetFileSystem::Unlock(int lock) { ::close(lock); }

PresetFileSystem& DefaultPresetFileSystem() {
  static PresetFileSystem fileSystem;
  return fileSystem;
}

}  // namespace qelvesklumo::presets
