#pragma once

#include <qelvesklumo/presets/PresetFileSystem.h>
#include <qelvesklumo/utility/Values.h>

#include <functional>
#include <string>

// Changes to the user preset file. Each is one UpdatePresetFile: it reads the file and writes it
// back as a whole under the file's lock, so that presets saved meanwhile or at the same time by
// another widget or process are kept, and gives the set that is now in the file: the changed one,
// or on failure the one read. A file that cannot be read, or whose lock is not had, is left as it
// is; that, like a failed write, calls `reportSaveFailure`.
namespace qelvesklumo::presets {

// Appends each source item whose name is new. One whose name is taken by an equal value is
// skipped; another gets the first free "<name> <n>" (n = 1, 2, …) unless that name already holds
// an equal value.
void MergePresetItems(array_t& target, const array_t& source);

// Merges each source category into the first target of the same name, or into a user category
// when both are one, or else appends it. A merge replaces only the target's "items".
// The categories must be well formed (see ParsePresetText).
void MergePresetCategories(array_t& target, const array_t& source);

// Merges the set in the file `appended` into the user file. A file that gives no well-formed,
// non-empty set changes nothing: `reportLoadFailure` is called and the user file's set returned.
array_t AppendPresetFile(const std::u16string& userFile, const std::u16string& appended,
                         const string_t& userCategoryName,
                         const std::function<void()>& reportLoadFailure,
                         const std::function<void()>& reportSaveFailure,
                         PresetFileSystem& fileSystem = DefaultPresetFileSystem());

// Puts `preset` in the place of the user category's first item of the same name, or else last.
array_t StoreUserPreset(const std::u16string& userFile, const dictionary_t& preset,
                        const string_t& userCategoryName,
                        const std::function<void()>& reportSaveFailure,
                        PresetFileSystem& fileSystem = DefaultPresetFileSystem());

// Removes the first item of the user category equal to `preset`, if there is one.
array_t DeleteUserPreset(const std::u16string& userFile, const dictionary_t& preset,
                         const string_t& userCategoryName,
                         const std::function<void()>& reportSaveFailure,
                         PresetFileSystem& fileSystem = DefaultPresetFileSystem());

}  // namespace qelvesklumo::presets
