/*
 * Each menu command reads a snapshot of the widget's state, runs its dialogs, lets a helper change
 * or write a preset file and returns a PresetChange for the popup. RunPresetCommand picks the
 * command from the menu's code. Add, append and delete turn the set that the file helper gives
 * back into a rebuild. Export reuses the add command when the popup shows the custom entry, so its
 * result may carry that save's change. Failures reach the user through callbacks made here and
 * passed to the helpers, since the helpers themselves return only a set.
 */
#include <qelvesklumo/presets/PresetCommands.h>

#include <qelvesklumo/presets/PresetChecks.h>
#include <qelvesklumo/presets/PresetDialogs.h>
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetMerge.h>
#include <qelvesklumo/view/HandleDialog.h>

#include <qelcore/debug/Assert.h>
#include <qelcore/filesupport/Dir.h>
#include <qelcore/filesupport/File.h>
#include <qelcore/string/Strings.h>
#include <qelui/dialogs/OS_FileDialog.h>

#include <algorithm>

namespace qelvesklumo::presets {
namespace {

using qelcore::filesupport::Dir;
using qelcore::filesupport::File;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

string_t UserCategoryName(const PresetWidgetState& widget) {
  return string_t(widget.texts("user_presets_category_name"_name));
}

// The boxes through which the commands tell of a failure.
std::function<void()> ErrorBox(const PresetWidgetState& widget, std::string title,
                               std::string message) {
  // The lambda holds the widget by reference and reads the button text and the parent only when it
  // runs, so it must not outlive the state passed to the command. Title and message are moved in,
  // as the parameters end with this function.
  return [&widget, title = std::move(title), message = std::move(message)] {
    ShowPresetError(title, message, widget.texts("subdialog_ok_button_name"_name), widget.parent);
  };
}

std::function<void()> SavingErrorBox(const PresetWidgetState& widget) {
  return ErrorBox(widget, widget.texts.SavingErrorTitle(), widget.texts.SavingErrorMessage());
}

// The state of the popup after a change to the user's file.
PresetChange Rebuilt(array_t userPresetSet, std::optional<dictionary_t> selectMatching = {}) {
  // Without `selectMatching` the field stays empty, which asks the popup to keep the preset it
  // showed; only add, and delete of the shown preset, pass values.
  return {.rebuild = true,
          .userPresetSet = std::move(userPresetSet),
          .selectMatching = std::move(selectMatching)};
}

// No snapshot function gives nullopt, while a snapshot without "value" gives an empty dictionary.
// The two differ for the popup: the first keeps its selection, the second looks for a preset with
// no values.
std::optional<dictionary_t> CurrentValues(const PresetWidgetState& widget) {
  if (!widget.snapshot) return std::nullopt;
  return value_or(widget.snapshot(), "value"_name, dictionary_t());
}

// Whether the popup's selection is one of the user's presets.
bool IsUserPresetSelected(const PresetWidgetState& widget) {
  const std::size_t count = UserPresetItems(widget.userPresetSet).size();
  // The subtraction is unsigned, so the test against firstUserPresetIndex must come before it.
  // With a first index of 4 and two user presets, indexes 4 and 5 pass; 3 stops at the second test
  // and 6 gives 2, which is not below the count.
  return widget.selectedIndex != 0 && widget.selectedIndex >= widget.firstUserPresetIndex &&
         widget.selectedIndex - widget.firstUserPresetIndex < count;
}

}  // namespace

PresetChange RunPresetCommand(const PresetWidgetState& widget, int code) {
  // The enum has int as its underlying type, so the cast is defined for every code, and one that
  // matches no case falls out of the switch to the empty change.
  switch (static_cast<PresetCommand>(code)) {
    case PresetCommand::kAdd:
      // Only add and export need the current values, so only they stop when there is no snapshot
      // function; calling an empty std::function would throw std::bad_function_call.
      if (!widget.snapshot) return {};
      return DoAddPreset(widget, widget.snapshot()).change;
    case PresetCommand::kAppend: return DoAppendPresets(widget);
    case PresetCommand::kDelete: return DoDeletePreset(widget);
    case PresetCommand::kLoadOldStyle: DoLoadOldPreset(widget); return {};
    case PresetCommand::kExport:
      if (!widget.snapshot) return {};
      return DoExportPreset(widget, widget.snapshot());
  }
  return {};
}

bool IsDeleteCommandDisabled(const PresetWidgetState& widget) {
  // Tested first because it holds in both delete modes. When the user picks from a list, the
  // selection has no say: two user presets keep the entry enabled even while "Custom" is shown.
  if (UserPresetItems(widget.userPresetSet).empty()) return true;
  return widget.deleteCurrentPresetOnly && !IsUserPresetSelected(widget);
}

dictionary_t GetSelectedPreset(const PresetWidgetState& widget) {
  // An index past the entries gives an empty dictionary, so callers read the name through value_or
  // with a fallback.
  if (widget.selectedIndex >= widget.popupEntries.size()) return {};
  return widget.popupEntries[widget.selectedIndex].cast<dictionary_t>();
}

std::u16string GetFilePathFromDialog(const PresetWidgetState& widget, PresetFileNavigation kind,
                                     std::u16string& defaultFileName) {
  // The extension is the widget's own, as it stands, or none: then any file is offered.
  const auto* extension =
      tamrel::get_if<string_t>(widget.texts.LocalizationSet(), "file_extension"_name);
  const std::u16string ext = extension ? UTF8to16(extension->view()) : std::u16string();
  const std::u16string description =
      UTF8to16(widget.texts("file_filter_name"_name)) + u" (*." + ext + u")";
  std::vector<qelui::dialogs::FileDialogFilterInfo> filters{{description, ext}};

  if (kind == PresetFileNavigation::kOpenPresetFile) {
    qelui::dialogs::OS_FileOpenDialog dialog(widget.parent, std::move(filters), 0);
    if (dialog.RunModal() != qelui::ui::DialogResponse::kOk) return {};
    return dialog.GetFile();
  }

  Expect(defaultFileName.find_first_of(widget.invalidNameCharacters) == std::u16string::npos,
         "ValidPresetName(ioDefaultFileName)");
  qelui::dialogs::OS_FileSaveAsDialog dialog(widget.parent, std::move(filters), 0, defaultFileName);
  dialog.SetDirectory(Dir::UserDocumentsDir().FullPath());
  const bool accepted = dialog.RunModal() == qelui::ui::DialogResponse::kOk;
  const std::u16string path = accepted ? dialog.GetFile() : std::u16string();
  const std::u16string name = path.empty() ? std::u16string() : File(path).GetName();
  // After a cancel the name is empty and so is `defaultFileName`, so callers must test the
  // returned path before they use it. A name without a dot makes find return npos, and substr then
  // keeps it whole; "Warm.v2.abc" leaves "Warm".
  defaultFileName = name.substr(0, name.find(u'.'));
  return path;
}

AddedPreset DoAddPreset(const PresetWidgetState& widget, const dictionary_t& snapshot) {
  dialog_result_t result = DoAddPresetDialog(widget);
  // `stored` stays empty here, which is how DoExportPreset learns that the save was abandoned.
  if (result.terminating_action_m != "ok"_name) return {};

  constexpr name_t kNameCell = "preset__name__"_name;
  Expect(tamrel::find_value(result.command_m, kNameCell), "result.command_m.count(preset_name)");
  const any_regular_t* value = tamrel::find_value(snapshot, "value"_name);
  // The type is checked only when the entry exists, as `value` is a null pointer otherwise.
  if (Expect(value, "snapshot.count(key_preset_value)")) {
    Expect(value->get_if<dictionary_t>(),
           "get_value(snapshot, key_preset_value).type_info() == "
           "tamrel::type_info<tamrel::dictionary_t>()");
  }
  const string_t name = tamrel::dictionary_get(result.command_m, kNameCell).cast<string_t>();
  // The name is taken out first so that the loop below meets only flags. The dialog's error_state
  // is still among them, but it is false whenever "ok" was accepted, so it is skipped like a
  // cleared checkbox.
  result.command_m.erase(kNameCell);
  const auto& values = tamrel::dictionary_get(snapshot, "value"_name).cast<dictionary_t>();

  dictionary_t included;
  for (const auto& [cell, flag] : result.command_m) {
    Expect(flag.get_if<bool>(), "first->second.type_info() == tamrel::type_info<bool>()");
    if (!flag.cast<bool>()) continue;
    // A ticked cell that the snapshot lacks is left out rather than stored empty. With values {a:
    // 1, b: 2} and flags {a: true, b: false, c: true}, only a: 1 is included.
    if (const any_regular_t* value = tamrel::find_value(values, cell)) included[cell] = *value;
  }
  // Starting from the whole snapshot keeps its other entries; only "value" and "name" are
  // replaced.
  dictionary_t preset = snapshot;
  preset["value"_name] = included;
  preset["name"_name] = name;

  array_t set =
      StoreUserPreset(widget.userFile, preset, UserCategoryName(widget), SavingErrorBox(widget));
  // `included` may be moved from here because the preset took its own copy above. Passing it on
  // lets the popup select the new preset by its values.
  return {.change = Rebuilt(std::move(set), std::move(included)), .stored = std::move(preset)};
}

PresetChange DoAppendPresets(const PresetWidgetState& widget) {
  std::u16string unused;
  const std::u16string path =
      GetFilePathFromDialog(widget, PresetFileNavigation::kOpenPresetFile, unused);
  if (path.empty()) return {};

  bool loaded = true;
  const auto loadingErrorBox = ErrorBox(widget, widget.texts("load_error_title"_name),
                                        widget.texts("load_error_message"_name));
  // The two callbacks lead to different results. A file that cannot be loaded clears `loaded`, and
  // the popup is left as it is; a failed save only shows its box, and the returned set still
  // rebuilds the popup.
  array_t set = AppendPresetFile(
      widget.userFile, File(path).FullPath(), UserCategoryName(widget),
      [&] {
        loaded = false;
        loadingErrorBox();
      },
      SavingErrorBox(widget));
  if (!loaded) return {};
  return Rebuilt(std::move(set));
}

PresetChange DoDeletePreset(const PresetWidgetState& widget) {
  const auto emptyListBox = ErrorBox(widget, widget.texts("delete_dialog_name"_name),
                                     widget.texts("user_preset_list_empty_warning"_name));
  dictionary_t preset;
  if (widget.deleteCurrentPresetOnly) {
    const array_t items = UserPresetItems(widget.userPresetSet);
    if (items.empty()) {
      emptyListBox();
      return {};
    }
    // The menu offers delete only while a user preset is selected.
    QEL_ASSERT(IsUserPresetSelected(widget));
    // This guards the index below, whose unsigned subtraction would wrap round if the selection
    // lay before the first user preset.
    if (!IsUserPresetSelected(widget)) return {};
    preset = items[widget.selectedIndex - widget.firstUserPresetIndex].cast<dictionary_t>();
  } else {
    // The user chooses among the presets as they are in the file now.
    const array_t items =
        UserPresetItems(LoadUserPresetSet(widget.userFile, UserCategoryName(widget)));
    if (items.empty()) {
      emptyListBox();
      return {};
    }
    const std::int32_t index = DoPickPresetToDeleteDialog(widget, items);
    if (index < 0) return {};
    preset = items[static_cast<std::size_t>(index)].cast<dictionary_t>();
  }

  // The whole dictionaries are compared, not just the names. If the shown preset is the one
  // deleted, the popup is asked to find one equal to the current values; otherwise it keeps what
  // it shows.
  const bool wasSelected = GetSelectedPreset(widget) == preset;
  array_t set =
      DeleteUserPreset(widget.userFile, preset, UserCategoryName(widget), SavingErrorBox(widget));
  return Rebuilt(std::move(set), wasSelected ? CurrentValues(widget) : std::nullopt);
}

void DoLoadOldPreset(const PresetWidgetState& widget) {
  if (!widget.action) return;
  widget.action("load_old_preset"_name, dictionary_t{{"name"_name, widget.widgetName}});
}

PresetChange DoExportPreset(const PresetWidgetState& widget, const dictionary_t& snapshot) {
  PresetChange change;
  dictionary_t preset = GetSelectedPreset(widget);
  // The current values are saved first when they are no preset.
  if (value_or(preset, "name"_name, string_t()).view() == widget.texts("custom_preset_name"_name)) {
    AddedPreset added = DoAddPreset(widget, snapshot);
    // Abandoning the save abandons the export as well. A save that could not be written still
    // fills `stored`, so the export goes on with the new preset.
    if (!added.stored) return {};
    change = std::move(added.change);
    preset = std::move(*added.stored);
  }

  // A name from an appended file may hold what no file name may.
  std::u16string suggested = UTF8to16(value_or(preset, "name"_name, string_t()).view());
  // Under the default character set a dot is replaced too: "Mix 1.5" is suggested as "Mix 1_5".
  // Without this, cutting the chosen file name at its first dot would give "Mix 1", and the copy
  // would seem to have been renamed.
  std::replace_if(
      suggested.begin(), suggested.end(),
      [&](char16_t c) { return widget.invalidNameCharacters.find(c) != std::u16string::npos; },
      u'_');
  std::u16string fileName = suggested;
  const std::u16string path =
      GetFilePathFromDialog(widget, PresetFileNavigation::kSavePresetFile, fileName);
  // Cancelling the file dialog does not undo a save made above, so its change is still returned
  // for the rebuild.
  if (path.empty()) return change;
  Expect(!fileName.empty(), "!defaultFileName.empty()", "File name for preset export is empty!");
  // A file named as suggested keeps the preset's own name; another names the exported copy.
  if (fileName != suggested) preset["name"_name] = string_t(UTF16to8(fileName));

  // The exported file has the same shape as the user's own: one category dictionary at element 0,
  // whose "items" holds just this preset.
  array_t exported = EmptyUserPresetSet(UserCategoryName(widget));
  (*exported[0].get_if<dictionary_t>())["items"_name] = array_t{preset};
  WritePresetFile(File(path).FullPath(), exported, SavingErrorBox(widget));
  return change;
}

}  // namespace qelvesklumo::presets
