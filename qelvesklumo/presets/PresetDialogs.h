#pragma once

#include <qelvesklumo/presets/PresetCommands.h>

#include <cstdint>
#include <string>

// The save and the delete dialogs of a preset widget. Their scripts are written anew for each
// run; every text in them, the widget's own and the preset names included, is written so that it
// reads back as exactly that string.
namespace qelvesklumo {
struct dialog_result_t;
}  // namespace qelvesklumo

namespace qelvesklumo::presets {

struct DialogScripts {
  std::string model;   // vesk
  std::string layout;  // lumo
};

// The save dialog's scripts: a name field, a checkbox for each include item, two columns of them,
// and the error of the typed name. Each include item takes a new cell, named after a counter that
// all widgets of the process share. Throws std::runtime_error for an include item that is not
// [cells, label] with cells a name or names, and tamrel::bad_cast for a label that is no string.
DialogScripts SavePresetDialogScripts(const PresetWidgetState& widget);

// The error that the save dialog shows for `name`: the empty string if the name is valid. A name
// is invalid if it holds an invalid character, is "Custom", is empty, or is the name of a preset
// outside the user category.
std::string ValidPresetName(const PresetWidgetState& widget, const any_regular_t& name);

// The names of the popup's presets outside the user category.
array_t CollectDefaultPresetNames(const PresetWidgetState& widget);

// Runs the save dialog. Its "ok" asks before the name of a listed or saved preset is replaced, and
// ends the dialog only if the user agrees; the result's action is "ok" only after such an "ok".
// Throws std::runtime_error if the scripts do not parse, which a failed assertion reports too.
dialog_result_t DoAddPresetDialog(const PresetWidgetState& widget);

// The delete dialog's scripts, with a popup item for each of `presets`.
DialogScripts DeletePresetDialogScripts(const PresetWidgetState& widget, const array_t& presets);

// Runs the delete dialog over `presets`, each a dictionary with a string "name". Gives the
// position of the preset chosen with "ok", or -1 if the user cancelled or the scripts do not
// parse.
std::int32_t DoPickPresetToDeleteDialog(const PresetWidgetState& widget, const array_t& presets);

}  // namespace qelvesklumo::presets
