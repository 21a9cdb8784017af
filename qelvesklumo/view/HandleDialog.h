#pragma once

// Running a modal dialog from two scripts and reading its result. On the UI thread; it returns when
// the dialog has closed, and throws std::runtime_error with the place for an error in a script.

#include <qelcore/config/Export.h>
#include <qelvesklumo/view/HostSettings.h>
#include <qelvesklumo/library/expression/virtual_machine.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace qelvesklumo {

// The values are invalid while an invariant that the cell "result" depends on is false.
enum display_options_t : std::int32_t {
  dialog_show_always,
  dialog_show_if_invalid,
  dialog_show_never,  // Invalid values are an error.
};

// Without a cell "result" in the property model, `contributing_m` and `command_m` stay empty; so
// they are if the dialog ends while the model cannot be calculated.
struct dialog_result_t {
  dictionary_t contributing_m;  // The inputs that "result" depends on, and that the user changed.
  dictionary_t layout_state_m;  // The same of the layout's own cells, if the dialog was shown.
  dictionary_t command_m;       // The value of "result", if that is a dictionary.

  // The last action other than "reset", whether or not it closed the dialog; empty if there was
  // none.
  name_t terminating_action_m;
};

// Answers whether the action closes the dialog. What it throws is reported through the error
// manager, and the dialog stays open.
using action_callback_t = std::function<bool(name_t action, const any_regular_t& value)>;

// Each replaces the whole variable lookup of its script.
using lookup_variables_t = std::function<any_regular_t(name_t variable, tamrel::sheet_t& sheet)>;
using lookup_lumo_variables_t = CustomVariablesCallback;

// Builds a property model, sets `input` and then `record` into it and, if `options` say so, runs
// the layout's dialog until it closes. The action "reset" brings the model back to those values.
// Nothing of the dialog outlives the call, and no display is needed unless it is shown.
// `display_state` is not read. A callback may call this function again.
//
// Throws std::runtime_error for an error in a script, whose text shows the place, for a layout
// whose top widget is not a dialog, and for invalid values that may not be shown. A cell that
// cannot be calculated throws tamrel::stream_error_t.
QELVESKLUMO_API dialog_result_t handle_dialog(
    const dictionary_t& input, const dictionary_t& record, const dictionary_t& display_state,
    display_options_t options, std::istream& layout_definition, std::istream& sheet_definition,
    action_callback_t callback, const qelcore::UTF16String& resource_directory = {},
    const qelui::paint::SupplierInterface* image_supplier = nullptr,
    qelui::ui::UI_Node* parent = nullptr, const ResourceProvider& resource_provider = {},
    const tamrel::dictionary_function_lookup_t& dictionary_functions = {},
    const tamrel::array_function_lookup_t& array_functions = {},
    const lookup_variables_t& variable_lookup = {},
    const lookup_lumo_variables_t& layout_variable_lookup = {});

}  // namespace qelvesklumo
