/*
 * Two modal dialogs are built as script text from the widget's texts and presets, run through one
 * shared function, and their results handed back to the commands. The save dialog calls back into
 * this code while it is open: a lookup function checks the typed name for the sheet, and an action
 * callback decides whether "ok" may end the dialog. The delete dialog needs neither and gives back
 * a position in the array it was built from. The cell names in the script strings must agree with
 * the constants and lookups that read the results.
 */
#include <qelvesklumo/presets/PresetDialogs.h>

#include <qelvesklumo/presets/PresetChecks.h>
#include <qelvesklumo/presets/PresetFile.h>
#include <qelvesklumo/presets/PresetScriptText.h>
#include <qelvesklumo/view/HandleDialog.h>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>

#include <qelcore/debug/Assert.h>
#include <qelcore/string/Strings.h>
#include <qelui/dialogs/MessageBoxes.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace qelvesklumo::presets {
namespace {

using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

// The script strings below spell this name out, and DoAddPreset looks for it as well, so all of
// them must change together.
constexpr name_t kPresetNameCell = "preset__name__"_name;
constexpr name_t kErrorStateCell = "error_state"_name;

// The preset or entry names of `entries` that lie outside [first, first + count).
void AppendNamesOutside(const array_t& entries, std::size_t first, std::size_t count,
                        array_t& names) {
  // Entry 0, "Custom", is passed over; ValidPresetName tests for it separately.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Skips the user's presets. With `first` 4 and `count` 2, entries 4 and 5 are left out;
    // testing i >= first beforehand keeps the unsigned difference from wrapping.
    if (i >= first && i - first < count) continue;
    const auto* entry = entries[i].get_if<dictionary_t>();
    const auto* name = entry ? tamrel::get_if<string_t>(*entry, "name"_name) : nullptr;
    // Separators have empty names and must not count as presets.
    if (name && !name->empty()) names.push_back(*name);
  }
}

// Names match only when exactly equal. Elements that are no dictionary, or have no string "name",
// match nothing.
bool PresetNameExists(const array_t& presets, const string_t& name) {
  for (const any_regular_t& preset : presets) {
    const auto* dictionary = preset.get_if<dictionary_t>();
    const auto* own = dictionary ? tamrel::get_if<string_t>(*dictionary, "name"_name) : nullptr;
    if (own && *own == name) return true;
  }
  return false;
}

// Only the first "@0" is filled in, and a text without one comes back unchanged: "Replace @0?"
// with "Warm" gives "Replace Warm?". The inserted name is not searched again, so a preset whose
// own name contains "@0" is shown as it is.
std::string ReplaceInString(std::string text, std::string_view argument) {
  const std::size_t at = text.find("@0");
  if (at != std::string::npos) text.replace(at, 2, argument);
  return text;
}

// Adds to the scripts a checkbox for one include item [cells, label], with a new cell that starts
// true and decides whether each of the cells goes into the preset.
void AddIncludeCheckbox(const array_t& item, std::string& model, std::string& layout,
                        std::string& output, std::string& schema) {
  // Static, so the count carries on from one dialog to the next instead of starting again with
  // each. It has no lock because the commands run on the UI thread.
  static std::uint64_t counter = 0;
  if (item.size() != 2) return;
  array_t cells;
  // A single name is wrapped in an array so that both forms take the same path below.
  if (const auto* cell = item[0].get_if<name_t>()) {
    cells.push_back(*cell);
  } else if (const auto* names = item[0].get_if<array_t>()) {
    cells = *names;
  } else {
    throw std::runtime_error("Preset: Expected either a name or an array of names in item");
  }
  const std::string include = NextIncludeCellName(counter);
  // One checkbox can govern several cells. For the item [[a, b], "Size"] and a new cell x, the
  // model gains "x : true;", the layout a checkbox bound to x, the schema x, and the output ", a :
  // x, b : x".
  model += "   " + include + " : true;\n";
  layout += "checkbox(name: " + ScriptString(item[1].cast<string_t>().view()) + ", bind: @" +
            include + ");\n";
  // The terms are joined with "||", so valid_schema holds while at least one checkbox is ticked;
  // clearing the last one brings up the schema error.
  schema += (schema.empty() ? "" : " || ") + include;
  for (const any_regular_t& cell : cells) {
    output += ", " + std::string(cell.cast<name_t>().view()) + " : " + include;
  }
}

// The save dialog's one function: valid_preset_name(name).
any_regular_t PresetNameFunctionLookup(const PresetWidgetState& widget, name_t function,
                                       const array_t& arguments) {
  // An unknown function or a wrong number of arguments gets an empty name rather than an
  // exception.
  if (function != "valid_preset_name"_name || arguments.size() != 1) return name_t();
  return string_t(ValidPresetName(widget, arguments[0]));
}

bool AcceptAnyAction(name_t, const any_regular_t&) { return true; }

// Asks before "ok" replaces a preset that the popup lists, or that another widget has saved
// meanwhile.
bool AddPresetDialogActionCallback(const PresetWidgetState& widget, name_t action,
                                   const any_regular_t& value) {
  // Cancel and the other actions end the dialog without any check of the name.
  if (action != "ok"_name) return true;
  const dictionary_t result = value_or(value.cast<dictionary_t>(), "value"_name, dictionary_t());
  const string_t name = value_or(result, kPresetNameCell, string_t());
  // Refused before the file is read or a question asked, so an invalid name never reaches the
  // overwrite box.
  if (value_or(result, kErrorStateCell, false)) return false;

  const PresetTexts& T = widget.texts;
  // Read from the file at each "ok", since the widget's own set may be older than what another
  // widget has saved.
  const array_t saved =
      UserPresetItems(LoadUserPresetSet(widget.userFile, T("user_presets_category_name"_name)));
  if (!PresetNameExists(widget.popupEntries, name) && !PresetNameExists(saved, name)) return true;
  // The answer is the callback's own result: declining keeps the dialog open with the typed name,
  // so the user can choose another.
  return qelui::dialogs::SimpleConfirmationBox(
      UTF8to16(T("overwrite_dialog_title"_name)),
      UTF8to16(ReplaceInString(T("overwrite_dialog_message"_name), name.view())), widget.parent,
      UTF8to16(T("overwrite_dialog_ok_button"_name)), UTF8to16(T.CancelWithHotkey()));
}

// What a generated dialog reports when it fails: that its script did not parse, before the
// error's text, or that something else went wrong.
struct DialogFailures {
  std::string_view parse;
  std::string_view other;
};

constexpr DialogFailures kAddPresetFailures{
    "Stream Error Exception while parsing 'Add Preset' dialog VSK/LUMO: \n",
    "Exception while parsing 'Add Preset' dialog VSK/LUMO"};
constexpr DialogFailures kDeletePresetFailures{
    "Stream Error Exception while parsing 'Delete Preset' dialog VSK/LUMO: \n",
    "Exception while parsing 'Delete Preset' dialog VSK/LUMO"};

// Runs a generated dialog. A script that does not parse is reported as a failed assertion and
// thrown as std::runtime_error.
dialog_result_t RunGeneratedDialog(const PresetWidgetState& widget, const DialogScripts& scripts,
                                   action_callback_t callback,
                                   const tamrel::array_function_lookup_t& functions,
                                   const DialogFailures& failures) {
  // The streams are locals that live until the modal call returns. Note that handle_dialog takes
  // the layout before the model, the reverse of their order in DialogScripts.
  std::istringstream layout(scripts.layout);
  std::istringstream model(scripts.model);
  try {
    return handle_dialog({}, {}, {}, dialog_show_always, layout, model, std::move(callback), {},
                         widget.supplier, widget.parent, {}, {}, functions);
  } catch (const tamrel::stream_error_t& error) {
    const std::string text = tamrel::format_stream_error(error);
    QEL_ASSERT_MESSAGE(false, std::string(failures.parse) + text);
    // Rethrown as std::runtime_error so that callers have one type to catch for a script that does
    // not parse; DoPickPresetToDeleteDialog relies on it.
    throw std::runtime_error(text);
  } catch (const std::runtime_error& error) {
    QEL_ASSERT_MESSAGE(false, std::string(failures.parse) + error.what());
    throw;
  } catch (...) {
    // Anything else keeps its own type when rethrown, so the delete dialog's handler for
    // std::runtime_error does not swallow it.
    QEL_ASSERT_MESSAGE(false, failures.other);
    throw;
  }
}

}  // namespace

array_t CollectDefaultPresetNames(const PresetWidgetState& widget) {
  array_t names;
  // The position and number of the user's presets come from the widget's state, so popupEntries,
  // firstUserPresetIndex and userPresetSet must describe the same popup.
  AppendNamesOutside(widget.popupEntries, widget.firstUserPresetIndex,
                     UserPresetItems(widget.userPresetSet).size(), names);
  return names;
}

std::string ValidPresetName(const PresetWidgetState& widget, const any_regular_t& name) {
  const PresetTexts& T = widget.texts;
  const auto* text = name.get_if<string_t>();
  // A value that is no string counts as an empty name, so it ends in the empty-name error below.
  const std::u16string typed = text ? UTF8to16(text->view()) : std::u16string();
  // The order of the tests decides which error is shown when several apply. Invalid characters
  // come first, so a default preset whose name contains one is reported for the character, not for
  // the clash.
  if (typed.find_first_of(widget.invalidNameCharacters) != std::u16string::npos) {
    std::string message = T("error_name_contains_invalid_characters"_name);
    // The forbidden characters are listed after the message, each with a space on both sides: for
    // "/" and "?" the text gains " /  ? ".
    for (const char c : UTF16to8(widget.invalidNameCharacters)) {
      message += ' ';
      message += c;
      message += ' ';
    }
    return message;
  }
  if (text && text->view() == T("custom_preset_name"_name)) return T("error_invalid_name"_name);
  if (typed.empty()) return T("error_empty_name"_name);
  const array_t defaults = CollectDefaultPresetNames(widget);
  // `text` cannot be null here: without a string, `typed` is empty and the function has already
  // returned.
  if (std::find(defaults.begin(), defaults.end(), any_regular_t(*text)) != defaults.end()) {
    return T("error_name_from_default_set"_name);
  }
  return {};
}

// The include items add to four strings at once. Model and layout grow in place, while output and
// schema are collected apart, because their sections of the sheet follow the interface cells and
// can be written only once all items are known.
DialogScripts SavePresetDialogScripts(const PresetWidgetState& widget) {
  const PresetTexts& T = widget.texts;
  DialogScripts scripts;
  std::string& model = scripts.model;
  std::string& layout = scripts.layout;
  // error_state travels with the result so that the action callback can see it and refuse "ok".
  std::string output =
      "\noutput: result <== { preset__name__ : preset__name__, error_state: "
      "error_state \n";
  std::string schema;

  // The schema error takes precedence over the name's: valid_preset_name is consulted only while
  // some checkbox is ticked. Any non-empty message turns error_state on, which also shows the
  // error panel in the layout.
  model = "sheet save_preset\n{\nconstant:\n   name_invalid_schema: " +
          ScriptString(T("error_invalid_schema"_name)) + ";\ninterface:\n   preset__name__ : " +
          ScriptString(T("add_subdialog_default_preset_name"_name)) +
          ";\n   error_state : false <== error_message != '';\n"
          "   error_message : '' <== (valid_schema==false)? name_invalid_schema : "
          "valid_preset_name(preset__name__);\n";
  layout =
      "layout save_preset\n{\n    view dialog(name: " + ScriptString(T("add_dialog_name"_name)) +
      ", placement: place_row)\n    {\n        column()\n        {\n"
      "            edit_text(name: 'Name:', bind: @preset__name__, horizontal: "
      "align_fill);\n            group(name: " +
      ScriptString(T("add_dialog_group_name"_name)) +
      ", placement: place_row)\n            {\n               column()\n               {\n";

  // Two columns of checkboxes, the first one longer when they are odd.
  const array_t& items = widget.includeItems;
  const auto addItems = [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      const auto* item = items[i].get_if<array_t>();
      if (!item) throw std::runtime_error("Preset: expected an array_t for the item in the preset");
      AddIncludeCheckbox(*item, model, layout, output, schema);
    }
  };
  // Rounding up puts the extra item in the first column: five items give 3, so items 0 to 2 go
  // left and 3 to 4 right. A single item leaves the second column empty.
  const std::size_t half = (items.size() + 1) / 2;
  addItems(0, half);
  // Closes the first column and opens the second inside the same group; the text after the second
  // call closes both.
  layout += "\n}\ncolumn()\n{\n";
  addItems(half, items.size());

  layout += "               }\n            }\n            static_text(name: " +
            ScriptString(T("add_dialog_message"_name)) +
            ", characters: 20, horizontal: align_fill);\n"
            "  panel(bind: @error_state, value: true) {\n"
            "\t\t\t\tdisplay_text(alt: " +
            ScriptString(T("error_error_alt_text"_name)) +
            ",\n\t\t\t\t\t\t\t name: " + ScriptString(T("error_error"_name) + ": ") +
            ",\n\t\t\t\t\t\t\t horizontal: @align_fill,\n"
            "\t\t\t\t\t\t\t value: @error_message); }\n        }\n"
            "        column(vertical: align_fill, child_horizontal: align_fill)\n        {\n"
            "            button(name: " +
            ScriptString(T("subdialog_ok_button_name"_name)) +
            ", action: @ok, bind: @result, default: true, alt: " +
            ScriptString(T("add_subdialog_ok_button_alt_text"_name)) +
            ");\n            button(name: " + ScriptString(T("subdialog_cancel_button_name"_name)) +
            ", action: @cancel, cancel: true, alt: " +
            ScriptString(T("add_subdialog_cancel_button_alt_text"_name)) +
            ");\n        }\n    }\n}\n";
  // Finishes the sheet with the collected parts. `output` still lacks its closing brace, as each
  // item added further entries to it, so the brace is supplied here.
  model += "logic:\nvalid_schema <== " + schema +
           ";\ninvariant:\n\tinvariant1 <== error_state == false;\n" + output + " };\n}\n";
  return scripts;
}

dialog_result_t DoAddPresetDialog(const PresetWidgetState& widget) {
  const DialogScripts scripts = SavePresetDialogScripts(widget);
  bool accepted = false;
  // Runs for each action the user takes, so `accepted` reflects the latest one: a refused "ok"
  // leaves it false until a later "ok" is agreed to.
  const auto callback = [&](name_t action, const any_regular_t& value) {
    const bool ends = AddPresetDialogActionCallback(widget, action, value);
    accepted = ends && action == "ok"_name;
    return ends;
  };
  // std::bind_front would copy the widget state; std::cref makes it keep a reference, which is
  // enough because the dialog is over before this function returns.
  dialog_result_t result = RunGeneratedDialog(
      widget, scripts, callback, std::bind_front(PresetNameFunctionLookup, std::cref(widget)),
      kAddPresetFailures);
  // An "ok" that was refused, and after which the user closed the window, saves nothing.
  if (result.terminating_action_m == "ok"_name && !accepted) result.terminating_action_m = {};
  return result;
}

DialogScripts DeletePresetDialogScripts(const PresetWidgetState& widget, const array_t& presets) {
  const PresetTexts& T = widget.texts;
  std::string items;
  for (std::size_t i = 0; i < presets.size(); ++i) {
    const auto& name =
        tamrel::dictionary_get(presets[i].cast<dictionary_t>(), "name"_name).cast<string_t>();
    // Each popup item has the preset's position as its value, so two presets of the same name stay
    // distinct. For "Warm" and "Cool" the values are 0 and 1, with a comma after the first item
    // only.
    items += "{ name: " + ScriptString(name.view()) + ", value: " + std::to_string(i) + "}";
    if (i + 1 < presets.size()) items += ',';
    items += '\n';
  }
  DialogScripts scripts;
  // The cell starts at 0, so the first preset is the one chosen if the user presses "ok" at once.
  scripts.model =
      "sheet delete_preset\n{\ninterface:\n   preset__name__ : 0;output:\n"
      "   result <== { preset__name__ : preset__name__ };}\n";
  scripts.layout =
      "layout delete_preset\n{\n    view dialog(name: " +
      ScriptString(T("delete_dialog_name"_name)) +
      ", placement: place_row)\n    {\n        column()\n        {\n"
      "            static_text(name: " +
      ScriptString(T("delete_dialog_message"_name)) +
      ", characters: 10, horizontal: align_fill);\n            popup(name: " +
      ScriptString(T("preset_popup_name"_name)) +
      ", bind: @preset__name__, horizontal: align_fill, include_custom_item: false, items: [\n" +
      items +
      "                  ]);\n        }\n"
      "        column(vertical: align_fill, child_horizontal: align_fill)\n        {\n"
      "            button(name: " +
      ScriptString(T("subdialog_ok_button_name"_name)) + ", action: @ok, default: true, alt: " +
      ScriptString(T("delete_subdialog_ok_button_alt_text"_name)) +
      ");\n            button(name: " + ScriptString(T("subdialog_cancel_button_name"_name)) +
      ", action: @cancel, cancel: true, alt: " +
      ScriptString(T("delete_subdialog_cancel_button_alt_text"_name)) + ");\n        }\n    }\n}\n";
  return scripts;
}

std::int32_t DoPickPresetToDeleteDialog(const PresetWidgetState& widget, const array_t& presets) {
  const DialogScripts scripts = DeletePresetDialogScripts(widget, presets);
  dialog_result_t result;
  try {
    result = RunGeneratedDialog(widget, scripts, AcceptAnyAction, {}, kDeletePresetFailures);
  } catch (const std::runtime_error&) {
    // The failure has already been reported as a failed assertion, so the caller is told the same
    // as for a cancel and deletes nothing.
    return -1;
  }
  if (result.terminating_action_m != "ok"_name) return -1;
  Expect(tamrel::find_value(result.command_m, kPresetNameCell),
         "result.command_m.count(result_name)");
  // The popup's value comes back from the sheet as a double and is converted to an integer
  // position.
  const auto index = tamrel::to_integer<std::int32_t>(
      tamrel::dictionary_get(result.command_m, kPresetNameCell).cast<double>());
  QEL_ASSERT(index >= 0);
  // The sign is tested before the cast to std::size_t, and a position past the end also becomes
  // -1, so the caller can index the same array with any result that is not negative.
  return index >= 0 && static_cast<std::size_t>(index) < presets.size() ? index : -1;
}

}  // namespace qelvesklumo::presets
