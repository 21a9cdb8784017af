#include <qelvesklumo/presets/PresetFile.h>

#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <qelcore/filesupport/Dir.h>
#include <qelcore/filesupport/File.h>
#include <qelcore/string/Strings.h>
#include <qelui/dialogs/MessageBoxes.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace qelvesklumo::presets {
namespace {

using qelcore::filesupport::Dir;
using qelcore::filesupport::File;

constexpr std::size_t kWriteChunk = 4096;

// A set is well formed when every element is a named dictionary, and every item of an "items"
// array is one too.
bool IsNamedDictionary(const any_regular_t& value) {
  const auto* dictionary = value.get_if<dictionary_t>();
  return dictionary && get_if<string_t>(*dictionary, "name"_name);
}

bool IsWellFormed(const array_t& set) {
  for (const any_regular_t& category : set) {
    if (!IsNamedDictionary(category)) return false;
    const auto* items = get_if<array_t>(category.cast<dictionary_t>(), "items"_name);
    if (!items) continue;
    for (const any_regular_t& item : *items) {
      if (!IsNamedDictionary(item)) return false;
    }
  }
  return true;
}

std::string NextBackupPath(const std::string& path, PresetFileSystem& fileSystem) {
  std::string backup = path + std::string(kBackupSuffix);
  for (int n = 2; fileSystem.Exists(backup); ++n) {
    backup = path + std::string(kBackupSuffix) + std::to_string(n);
  }
  return backup;
}

// Keeps a file that holds something but no preset set, so that saving does not destroy it, and
// tells where. A second link keeps the file in place until the new one is renamed over it.
bool BackUpIllFormedFile(const std::string& path, PresetFileSystem& fileSystem,
                         std::optional<std::string>& backup) {
  const std::optional<std::string> old = File(qelcore::string::UTF8to16(path)).Read();
  if (!old || old->empty() || ParsePresetText(*old)) return true;
  std::string next = NextBackupPath(path, fileSystem);
  if (!fileSystem.Link(path, next)) return false;
  backup = std::move(next);
  return true;
}

bool WriteAll(int file, std::string_view text, PresetFileSystem& fileSystem) {
  for (std::size_t at = 0; at < text.size(); at += kWriteChunk) {
    if (!fileSystem.Write(file, text.substr(at, kWriteChunk))) return false;
  }
  return true;
}

bool ReplaceFile(const std::string& path, std::string_view text, PresetFileSystem& fileSystem) {
  std::string temporary;
  const int file = fileSystem.CreateTemporary(path, temporary);
  if (file < 0) return false;
  const bool written = WriteAll(file, text, fileSystem) && fileSystem.Flush(file);
  const bool closed = fileSystem.Close(file);
  if (written && closed) {
    std::optional<std::string> backup;
    if (BackUpIllFormedFile(path, fileSystem, backup) && fileSystem.Rename(temporary, path)) {
      return true;
    }
    if (backup) fileSystem.Remove(*backup);
  }
  fileSystem.Remove(temporary);
  return false;
}

}  // namespace

std::u16string PresetPathComponent(std::u16string_view name) {
  std::u16string component(name);
  for (char16_t& c : component) {
    if (c == u'/' || c == u'\0') c = u'_';
  }
  if (component == u"." || component == u"..") component = u"_";
  return component;
}

std::u16string PresetFilePath(const PresetFileLocation& location) {
  const Dir top(Dir::GlobalPrefDir(), PresetPathComponent(location.topFolder));
  top.Create();
  const Dir domain = location.domain.empty() ? top : Dir(top, PresetPathComponent(location.domain));
  domain.Create();
  return File(domain, PresetPathComponent(location.fileName)).FullPath();
}

std::optional<array_t> ParsePresetText(std::string_view text) {
  any_regular_t value = evaluate_serialization(string_t(std::string(text)));
  auto* set = value.get_if<array_t>();
  if (!set || !IsWellFormed(*set)) return std::nullopt;
  if (!set->empty()) {
    auto& user = *(*set)[0].get_if<dictionary_t>();
    if (!get_if<array_t>(user, "items"_name)) user["items"_name] = array_t();
  }
  return std::move(*set);
}

array_t ReadPresetFile(const std::u16string& path) {
  const std::optional<std::string> text = File(path).Read();
  if (!text) return {};
  return ParsePresetText(*text).value_or(array_t());
}

array_t ReadResourcePresets(const ResourceProvider& provider, name_t resource) {
  if (!provider) return {};
  std::vector<std::uint8_t> bytes;
  try {
    bytes = provider(resource);
  } catch (const std::exception&) {
    return {};
  }
  const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
  return ParsePresetText(std::string(bytes.begin(), end)).value_or(array_t());
}

array_t EmptyUserPresetSet(const string_t& categoryName) {
  dictionary_t category;
  category["items"_name] = array_t();
  category["name"_name] = categoryName;
  category["category_id"_name] = "__user__presets__category__"_name;
  return array_t{std::move(category)};
}

array_t UserPresetItems(const array_t& set) {
  if (set.empty()) return {};
  return value_or(set[0].cast<dictionary_t>(), "items"_name, array_t());
}

array_t LoadUserPresetSet(const std::u16string& path, const string_t& categoryName) {
  array_t set = ReadPresetFile(path);
  return set.empty() ? EmptyUserPresetSet(categoryName) : set;
}

int PresetFileSystem::CreateTemporary(const std::string& target, std::string& path) {
  std::vector<char> name(target.begin(), target.end());
  for (char c : std::string_view(".XXXXXX"))
    name.push_back(c);
  name.push_back('\0');
  const int file = mkstemp(name.data());
  if (file >= 0) path = name.data();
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

PresetFileSystem& DefaultPresetFileSystem() {
  static PresetFileSystem fileSystem;
  return fileSystem;
}

bool WritePresetFile(const std::u16string& path, const array_t& set,
                     const std::function<void()>& reportFailure, PresetFileSystem& fileSystem) {
  bool written = false;
  try {
    // A value that does not read back (NaN, say) would leave a file that loads as nothing.
    const std::string text = tamrel::to_bix_cel(set);
    written =
        ParsePresetText(text) && ReplaceFile(qelcore::string::UTF16to8(path), text, fileSystem);
  } catch (const std::exception&) {
    written = false;
  }
  if (!written && reportFailure) reportFailure();
  return written;
}

void ShowPresetError(std::string_view title, std::string_view message, std::string_view buttonText,
                     const qelui::ui::UI_Node* parent) {
  using qelcore::string::UTF8to16;
  qelui::dialogs::SimpleErrorMessageBox(UTF8to16(title), UTF8to16(message), parent,
                                        UTF8to16(buttonText));
}

}  // namespace qelvesklumo::presets
