#include <qelvesklumo/presets/PresetFileSystem.h>

#include <qelcore/string/Strings.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <thread>

namespace qelvesklumo::presets {
namespace {

constexpr std::chrono::milliseconds kLockPoll{10};

bool IsTagCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool IsTemporaryOf(std::string_view name, std::string_view fileName) {
  if (name.size() != fileName.size() + kTemporaryInfix.size() + kTemporaryTagLength) return false;
  if (!name.starts_with(fileName)) return false;
  name.remove_prefix(fileName.size());
  if (!name.starts_with(kTemporaryInfix)) return false;
  name.remove_prefix(kTemporaryInfix.size());
  return std::all_of(name.begin(), name.end(), IsTagCharacter);
}

qelcore::filesupport::File::Contents PresetFileSystem::Read(const std::string& path) {
  return qelcore::filesupport::File(qelcore::string::UTF8to16(path)).Load();
}

int PresetFileSystem::CreateTemporary(const std::string& target, std::string& path) {
  std::string name = target + std::string(kTemporaryInfix) + std::string(kTemporaryTagLength, 'X');
  const int file = mkstemp(name.data());
  if (file >= 0) path = std::move(name);
  return file;
}

bool PresetFileSystem::Write(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(file, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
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
  return ::link(from.c_str(), to.c_str()) == 0;
}

bool PresetFileSystem::Remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }
bool PresetFileSystem::Exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

std::vector<std::string> PresetFileSystem::List(const std::string& folder) {
  std::vector<std::string> names;
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return names;
  while (const dirent* entry = ::readdir(entries)) {
    names.emplace_back(entry->d_name);
  }
  ::closedir(entries);
  return names;
}

int PresetFileSystem::Lock(const std::string& path) {
  int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (lock < 0) lock = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock < 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + mLockTimeout;
  for (;;) {
    if (::flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kLockPoll);
  }
  ::close(lock);
  return -1;
}

void PresetFileSystem::Unlock(int lock) { ::close(lock); }

PresetFileSystem& DefaultPresetFileSystem() {
  static PresetFileSystem fileSystem;
  return fileSystem;
}

}  // namespace qelvesklumo::presets
