#include <qelvesklumo/presets/PresetFile.h>

#include <qelvesklumo/utility/VirtualMachineUtilities.h>
#include <qelvesklumo/library/values/bix_cel_format.hpp>

#include <qelcore/filesupport/Dir.h>
#include <qelcore/filesupport/File.h>
#include <qelcore/string/Strings.h>
#include <qelui/dialogs/MessageBoxes.h>

#include <algorithm>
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

// The file beside `path` whose name ends in `suffix`.
std::string SiblingPath(const std::string& path, std::string_view suffix) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, start) + SiblingName(std::string_view(path).substr(start), suffix);
}

std::string NextBackupPath(const std::string& path, PresetFileSystem& fileSystem) {
  std::string backup = SiblingPath(path, kBackupSuffix);
  for (int n = 2; fileSystem.Exists(backup); ++n) {
    backup = SiblingPath(path, std::string(kBackupSuffix) + std::to_string(n));
  }
  return backup;
}

// What a save finds in the file that it replaces.
struct OldFile {
  PresetFileStatus status;
  // It cannot be read, or may not be written: a save leaves it alone.
  bool refused = false;
  // What it holds, where that was read.
  std::string bytes;
  // The set that it gives, if it gives one.
  std::optional<array_t> set;
  // Whether it holds something but no set, which a save keeps as a backup.
  bool keep = false;
};

OldFile Examine(const std::string& path, PresetFileSystem& fileSystem) {
  using State = File::Contents::State;
  OldFile old{.status = fileSystem.Status(path)};
  if (old.status.exists && !fileSystem.MayChange(path)) {
    old.refused = true;
    return old;
  }
  // A file far larger than any set is no set, and is not read unless it must be copied.
  const bool tooLarge = old.status.size > kMaximumPresetFileSize;
  if (tooLarge && old.status.links <= 1) {
    old.keep = true;
    return old;
  }
  File::Contents contents = fileSystem.Read(path);
  old.refused = contents.state == State::kUnreadable;
  if (contents.state != State::kRead) return old;
  if (!tooLarge) old.set = ParsePresetText(contents.bytes);
  old.keep = !old.set && !contents.bytes.empty();
  old.bytes = std::move(contents.bytes);
  return old;
}

bool WriteAll(int file, std::string_view text, PresetFileSystem& fileSystem) {
  for (std::size_t at = 0; at < text.size(); at += kWriteChunk) {
    if (!fileSystem.Write(file, text.substr(at, kWriteChunk))) return false;
  }
  return true;
}

// Writes `text` to a new temporary beside `path`, with the mode of `old` when it exists. Gives the
// temporary's path, or nothing and no temporary.
std::optional<std::string> WriteTemporary(const std::string& path, std::string_view text,
                                          const OldFile& old, PresetFileSystem& fileSystem) {
  std::string temporary;
  const int file = fileSystem.CreateTemporary(path, temporary);
  if (file < 0) return std::nullopt;
  bool written = WriteAll(file, text, fileSystem) && fileSystem.Flush(file);
  if (written && old.status.exists) written = fileSystem.CopyMode(file, old.status);
  const bool closed = fileSystem.Close(file);
  if (written && closed) return temporary;
  fileSystem.Remove(temporary);
  return std::nullopt;
}

// Gives the old file a second name as its backup; a file of several names is copied instead, since
// it is then rewritten in place.
std::optional<std::string> KeepBackup(const std::string& path, const OldFile& old,
                                      PresetFileSystem& fileSystem) {
  const std::string backup = NextBackupPath(path, fileSystem);
  if (old.status.links <= 1) {
    if (fileSystem.Link(path, backup)) return backup;
    return std::nullopt;
  }
  const std::optional<std::string> copy = WriteTemporary(path, old.bytes, old, fileSystem);
  if (!copy) return std::nullopt;
  const bool linked = fileSystem.Link(*copy, backup);
  fileSystem.Remove(*copy);
  if (linked) return backup;
  return std::nullopt;
}

// Writes `text` into the file itself, so that every name of it gives the new set. Its new text is
// already complete in a temporary beside it; on failure the old text is written back.
bool RewriteInPlace(const std::string& path, std::string_view text, const OldFile& old,
                    PresetFileSystem& fileSystem) {
  const int file = fileSystem.OpenToRewrite(path);
  if (file < 0) return false;
  const bool written = WriteAll(file, text, fileSystem) && fileSystem.Flush(file);
  if (fileSystem.Close(file) && written) return true;
  const int again = fileSystem.OpenToRewrite(path);
  if (again >= 0) {
    WriteAll(again, old.bytes, fileSystem) && fileSystem.Flush(again);
    fileSystem.Close(again);
  }
  return false;
}

// Writes `set` beside the file and renames it over the file, or, for a file of several names,
// writes it into the file once the temporary is complete; keeps the old file first when it gives
// no set. A second link keeps the old file in place until the new one is renamed over it.
bool ReplaceFile(const std::string& path, const array_t& set, const OldFile& old,
                 PresetFileSystem& fileSystem) {
  // A value that does not read back (NaN, say) would leave a file that loads as nothing.
  const std::string text = tamrel::to_bix_cel(set);
  if (!ParsePresetText(text)) return false;
  const std::optional<std::string> temporary = WriteTemporary(path, text, old, fileSystem);
  if (!temporary) return false;
  const std::optional<std::string> backup =
      old.keep ? KeepBackup(path, old, fileSystem) : std::nullopt;
  bool replaced = false;
  if (!old.keep || backup) {
    if (old.status.links > 1) {
      replaced = RewriteInPlace(path, text, old, fileSystem);
    } else {
      replaced = fileSystem.Rename(*temporary, path);
      if (replaced) return true;
    }
  }
  if (!replaced && backup) fileSystem.Remove(*backup);
  fileSystem.Remove(*temporary);
  return replaced;
}

// Removes what saves of the file that were killed left beside it. Only run under the file's lock,
// when no save of it is under way.
void RemoveLeftoverTemporaries(const std::string& path, PresetFileSystem& fileSystem) {
  const std::size_t slash = path.rfind('/');
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  const std::string_view name = std::string_view(path).substr(start);
  for (const std::string& entry : fileSystem.List(folder)) {
    if (IsTemporaryOf(entry, name)) fileSystem.Remove(path.substr(0, start) + entry);
  }
}

class FileLock {
 public:
  FileLock(PresetFileSystem& fileSystem, const std::string& path)
      : mFileSystem(fileSystem), mLock(fileSystem.Lock(SiblingPath(path, kLockSuffix))) {}
  ~FileLock() {
    if (mLock >= 0) mFileSystem.Unlock(mLock);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return mLock >= 0; }

 private:
  PresetFileSystem& mFileSystem;
  int mLock;
};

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
  if (text.size() > kMaximumPresetFileSize) return std::nullopt;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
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
  const File file(path);
  if (file.Size() > kMaximumPresetFileSize) return {};
  const std::optional<std::string> text = file.Read();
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
  if (static_cast<std::size_t>(end - bytes.begin()) > kMaximumPresetFileSize) return {};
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

bool WritePresetFile(const std::u16string& path, const array_t& set,
                     const std::function<void()>& reportFailure, PresetFileSystem& fileSystem) {
  bool written = false;
  try {
    const std::string target = fileSystem.Resolve(qelcore::string::UTF16to8(path));
    const OldFile old = Examine(target, fileSystem);
    written = !old.refused && ReplaceFile(target, set, old, fileSystem);
  } catch (const std::exception&) {
    written = false;
  }
  if (!written && reportFailure) reportFailure();
  return written;
}

array_t UpdatePresetFile(const std::u16string& path, const array_t& emptySet,
                         const std::function<void(array_t&)>& change,
                         const std::function<void()>& reportFailure, PresetFileSystem& fileSystem) {
  const std::string target = fileSystem.Resolve(qelcore::string::UTF16to8(path));
  std::optional<array_t> now;
  {
    const FileLock lock(fileSystem, target);
    if (lock.Held()) {
      RemoveLeftoverTemporaries(target, fileSystem);
      const OldFile old = Examine(target, fileSystem);
      if (!old.refused) {
        const array_t before = old.set && !old.set->empty() ? *old.set : emptySet;
        array_t after = before;
        change(after);
        if (after == before) return after;
        bool written = false;
        try {
          written = ReplaceFile(target, after, old, fileSystem);
        } catch (const std::exception&) {
          written = false;
        }
        if (written) return after;
        now = before;
      }
    }
  }
  if (reportFailure) reportFailure();
  if (now) return *now;
  array_t set = ReadPresetFile(path);
  return set.empty() ? emptySet : set;
}

void ShowPresetError(std::string_view title, std::string_view message, std::string_view buttonText,
                     const qelui::ui::UI_Node* parent) {
  using qelcore::string::UTF8to16;
  qelui::dialogs::SimpleErrorMessageBox(UTF8to16(title), UTF8to16(message), parent,
                                        UTF8to16(buttonText));
}

}  // namespace qelvesklumo::presets
