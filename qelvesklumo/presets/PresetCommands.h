#pragma once

#include <qelvesklumo/presets/PresetTexts.h>
#include <qelvesklumo/view/HostSettings.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace qelui::paint {
class SupplierInterface;
}
namespace qelui::ui {
class UI_Node;
}

// The commands of a preset widget's management menu. Each runs on the UI thread, may run modal
// dialogs and boxes (and so any callback) before it returns, and changes nothing of the widget:
// it tells what changed in a PresetChange. The user's file is re-read just before each change, so
// that presets saved meanwhile by another widget or process are kept.
namespace qelvesklumo::presets {

// The codes of the commands, as the menu passes them.
enum class PresetCommand : int {
  kAdd = 1,
  kAppend = 2,
  kDelete = 3,
  kLoadOldStyle = 4,
  kExport = 5,
};

// What the commands read of the widget. Nothing here is kept past the call; the pointers need
// only live that long.
struct PresetWidgetState {
  // The user's preset file (see PresetFilePath).
  std::u16string userFile;
  // The user's set as the popup shows it: element 0 is the user category.
  array_t userPresetSet;
  // One dictionary per popup entry before the management entries: entry 0 is "Custom", and
  // separators have an empty "name".
  array_t popupEntries;
  std::size_t selectedIndex = 0;
  // The popup index of the first item of the user category.
  std::size_t firstUserPresetIndex = 0;
  // With it, delete removes the selected preset; without, it asks which.
  bool deleteCurrentPresetOnly = true;

  // The widget's "bind": items [cells, label], where cells is a name or an array of names.
  array_t includeItems;
  PresetTexts texts;
  // The widget's own name, as "load_old_preset" tells the host.
  string_t widgetName;
  // Characters that no preset name and no exported file name may hold.
  std::u16string invalidNameCharacters{kInvalidNameCharacters};

  // Gives {value: {cell: value, …}} and any other entries for a new preset. Empty when the
  // widget has no cells to save.
  std::function<dictionary_t()> snapshot;
  // The view's action handler; may be empty.
  ActionHandler action;

  // Dialogs and boxes are modal over this node's window.
  qelui::ui::UI_Node* parent = nullptr;
  const qelui::paint::SupplierInterface* supplier = nullptr;

  static constexpr std::u16string_view kInvalidNameCharacters = u"/\\?%*:|\"<>.";
};

// What a command did to the user's presets.
struct PresetChange {
  // The file was written, or a change was refused by it: the popup is to be rebuilt from
  // `userPresetSet`, the set that is now in the file.
  bool rebuild = false;
  array_t userPresetSet;
  // After the rebuild, the preset whose "value" equals this is to be selected, else "Custom".
  // Without it, the popup keeps the preset that it showed, if that is still there.
  std::optional<dictionary_t> selectMatching;
};

// Runs the command of `code`; other codes do nothing. What the commands throw, it passes on: a
// generated dialog that does not parse (std::runtime_error), a user set of the wrong shape
// (tamrel::bad_cast).
PresetChange RunPresetCommand(const PresetWidgetState& widget, int code);

// Whether the delete entry of the menu is to be disabled: with no user presets, and when delete
// removes the selected preset, while no user preset is selected.
bool IsDeleteCommandDisabled(const PresetWidgetState& widget);

// The save command. Runs the save dialog and, if the user accepted it with "ok", stores the
// snapshot's included values under the chosen name in the user category, in the place of a user
// preset of that name, else last. `stored` is then the preset as stored, also when the file could
// not be written (the user has been told so).
struct AddedPreset {
  PresetChange change;
  std::optional<dictionary_t> stored;
};
AddedPreset DoAddPreset(const PresetWidgetState& widget, const dictionary_t& snapshot);

// Asks for a preset file and merges it into the user's; a file that is not a well-formed,
// non-empty preset set changes nothing and is reported in the loading error box.
PresetChange DoAppendPresets(const PresetWidgetState& widget);

// Removes the selected user preset, or the one that the user picks in the delete dialog.
PresetChange DoDeletePreset(const PresetWidgetState& widget);

// Tells the host "load_old_preset" with {name: the widget's name}; reads no file.
void DoLoadOldPreset(const PresetWidgetState& widget);

// Writes the selected preset, or the current values once saved, to a file that the user chooses.
// The user's own file changes only through that save.
PresetChange DoExportPreset(const PresetWidgetState& widget, const dictionary_t& snapshot);

// The selected popup entry; empty if the index lies past the entries.
dictionary_t GetSelectedPreset(const PresetWidgetState& widget);

enum class PresetFileNavigation { kOpenPresetFile, kSavePresetFile };

// Runs the open or the save dialog for preset files. Gives the chosen file's full path, or empty
// if the user cancelled. The save dialog starts in the user's documents with `defaultFileName`,
// and leaves in it the chosen file's name up to its first ".".
std::u16string GetFilePathFromDialog(const PresetWidgetState& widget, PresetFileNavigation kind,
                                     std::u16string& defaultFileName);

}  // namespace qelvesklumo::presets
