#pragma once

// Reading and saving a view's preset file. On the UI thread; a file that cannot be read is never
// overwritten, and a failed save shows its message box and leaves the file as it was.

#include <qelcore/config/Export.h>
#include <qelvesklumo/presets/PresetFileSystem.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/HostSettings.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qelui::ui {
class UI_Node;
}

// The preset file: one array of category dictionaries, each with a string "name" and an "items"
// array of preset dictionaries, each with a string "name" and a "value" dictionary of cell values.
// Element 0 of a user file is the user category. Other keys are kept as they are.
namespace qelvesklumo::presets {

inline constexpr std::string_view kBackupSuffix = ".bak";
// A file or a resource of more bytes than this is no preset set, and is not parsed.
inline constexpr std::size_t kMaximumPresetFileSize = std::size_t{16} << 20;
// What some editors write at the start of a text; a set's text may begin with it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The lock of a file is the file of its name followed by this, beside it.
inline constexpr std::string_view kLockSuffix = ".lock";

// Where a user preset file lives: <preferences>/<topFolder>/<domain>/<fileName>. Each is made one
// path component by PresetPathComponent; an empty domain means the top folder itself.
struct PresetFileLocation {
  std::u16string topFolder = u"Tamrel";
  std::u16string domain;
  std::u16string fileName;
};

// "/" and NUL become "_", and so does a whole component "." or "..".
QELVESKLUMO_API std::u16string PresetPathComponent(std::u16string_view name);

// The full path of the file, creating its folders when missing.
QELVESKLUMO_API std::u16string PresetFilePath(const PresetFileLocation& location);

// The set that `text` describes, or nothing if it is not a well-formed preset set: any text that
// does not evaluate, or evaluates to another shape, and any text of more than
// kMaximumPresetFileSize bytes. A leading byte-order mark is skipped. A missing or non-array
// "items" of element 0 is taken as an empty one.
QELVESKLUMO_API std::optional<array_t> ParsePresetText(std::string_view text);

// The set in the file, or an empty array if the file is missing, unreadable or ill-formed.
QELVESKLUMO_API array_t ReadPresetFile(const std::u16string& path);

// The default presets that the host supplies as the resource `resource`: its bytes up to the first
// NUL, read as a preset file. A resource that is missing, fails or is ill-formed gives none.
QELVESKLUMO_API array_t ReadResourcePresets(const ResourceProvider& provider, name_t resource);

// The one-category set of a user who has saved nothing.
QELVESKLUMO_API array_t EmptyUserPresetSet(const string_t& categoryName);

// The items of the user category, element 0 of `set`; none if it has none. Throws tamrel::bad_cast
// if element 0 is no dictionary.
QELVESKLUMO_API array_t UserPresetItems(const array_t& set);

// The user's set: the file's, or the empty one when the file gives nothing.
QELVESKLUMO_API array_t LoadUserPresetSet(const std::u16string& path, const string_t& categoryName);

// Replaces the file that `path` names (through any symbolic links) with `set`, as a whole or not
// at all: the text is checked to read back as a set, then written beside the file, given the old
// file's mode (and owner, where the process may), and renamed over it. A file of several names is
// instead written in place once its new text is complete beside it, so that every name gives the
// new set. An ill-formed file already there, or one over kMaximumPresetFileSize, is first kept as
// the file's name + ".bak" (or ".bak2", ".bak3", … when taken); a file there that cannot be read,
// or that this process may not write, is never replaced. On failure the old file stays as it was,
// no temporary file is left and `reportFailure` is called once. Answers whether the set was
// written. Never throws.
QELVESKLUMO_API bool WritePresetFile(const std::u16string& path, const array_t& set,
                                     const std::function<void()>& reportFailure,
                                     PresetFileSystem& fileSystem = DefaultPresetFileSystem());

// Changes the file that `path` names as one step among the changes that all processes make to it:
// under the lock of the file's name + ".lock", beside it, it removes the temporaries that killed
// saves left there, reads the file, lets `change` edit its set (`emptySet` when the file is
// missing or gives no set) and, if the set changed, writes it as WritePresetFile does. A file that
// cannot be read or written is left as it is, and so is every file when the lock is not had within
// the file system's timeout: both are failures, and a failed write is one too; each calls
// `reportFailure` once. Gives the set that is now in the file: the changed one, or on failure the
// file's as far as it can be read (`emptySet` if not at all). What `change` throws is passed on,
// and nothing is written then.
QELVESKLUMO_API array_t UpdatePresetFile(const std::u16string& path, const array_t& emptySet,
                                         const std::function<void(array_t&)>& change,
                                         const std::function<void()>& reportFailure,
                                         PresetFileSystem& fileSystem = DefaultPresetFileSystem());

// The box through which a failed save reaches the user: modal over the window of `parent`, with
// one button. Texts are UTF-8.
QELVESKLUMO_API void ShowPresetError(std::string_view title, std::string_view message,
                                     std::string_view buttonText, const qelui::ui::UI_Node* parent);

}  // namespace qelvesklumo::presets
