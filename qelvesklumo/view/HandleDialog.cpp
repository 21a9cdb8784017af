/*
 * Builds a property model from one script, feeds it the caller's dictionaries and, when the
 * display option and the model's validity ask for it, runs the dialog that the other script lays
 * out. The work has a fixed order: settle, must_show, perhaps show, then result. Monitors on the
 * result cell write into shared members as the model changes, so that the answer is read the same
 * way whether or not a dialog appeared. Widget actions arrive in latch_callback, which may close
 * the dialog and so end the modal run.
 */
#include <qelvesklumo/view/HandleDialog.h>

#include <qelcore/config/ErrorManager.h>
#include <qelcore/debug/Assert.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelvesklumo/view/UI_Lumo.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/binding/cell_attachment.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <istream>
#include <stdexcept>
#include <string>

namespace qelvesklumo {
namespace {

constexpr name_t kResultCell = "result"_name;

// One run of a dialog: follows the result while the property model settles and the user edits it.
class mdi_implementation_t {
 public:
  mdi_implementation_t(SheetSharedPtr sheet, action_callback_t callback)
      : sheet_m(std::move(sheet)), callback_m(std::move(callback)) {}

  // The record is set after the input, so it wins where both name a cell. The contributing values
  // must be read before the monitors are attached: monitor_result passes them to
  // monitor_contributing, and the reset action later sets them again.
  void settle(const dictionary_t& input, const dictionary_t& record) {
    sheet_m->update();
    sheet_m->set(input);
    sheet_m->set(record);
    sheet_m->update();
    initial_values_m = sheet_m->contributing();
    // Without this cell nothing is monitored, so invalid_m stays false and dialog_show_if_invalid
    // shows no dialog.
    if (sheet_m->has_output(kResultCell)) monitor_result();
    sheet_m->update();
  }

  bool must_show(display_options_t options) const {
    if (options == dialog_show_never && invalid_m) {
      throw std::runtime_error("handle_dialog: Invalid command parameters and UI not permitted.");
    }
    return options == dialog_show_always || (options == dialog_show_if_invalid && invalid_m);
  }

  void show(UI_Lumo& host, std::istream& layout) {
    host.SetActionHandler(std::bind_front(&mdi_implementation_t::latch_callback, this));
    UI_QELLumoRoot* root = host.ParseLumoScript(layout, sheet_m, nullptr);
    // close() finds the dialog through view_m, so it must be set before the modal run starts.
    view_m = ScopedView(host.GetViewHandle());
    if (!root || !root->GetParentDialog()) {
      throw std::runtime_error("handle_dialog: The layout's top widget is not a dialog.");
    }

    // Held across the modal run, so that the layout's cells can be read afterwards without going
    // through root again.
    const SheetSharedPtr layout_sheet = root->GetLumoViewHolder()->GetLayoutSheet();
    root->Show();
    result_m.layout_state_m = layout_sheet->contributing();
  }

  // Values from before an edit that the model could not calculate are no answer.
  dialog_result_t result() const {
    dialog_result_t result = result_m;
    if (sheet_m->last_update_failed()) {
      result.contributing_m = {};
      result.command_m = {};
    }
    return result;
  }

 private:
  void monitor_result() {
    const auto keep = [this](tamrel::connection_t connection) {
      tamrel::assemblage_cleanup_connection(monitors_m, std::move(connection));
    };
    keep(sheet_m->monitor_value(kResultCell, [this](const any_regular_t& value) {
      // A value of another type clears the command, so that no earlier dictionary remains as the
      // answer.
      if (!value.cast(result_m.command_m)) result_m.command_m = {};
    }));
    keep(sheet_m->monitor_invariant_dependent(kResultCell,
                                              [this](bool valid) { invalid_m = !valid; }));
    keep(sheet_m->monitor_contributing(
        kResultCell, initial_values_m,
        [this](const dictionary_t& values) { result_m.contributing_m = values; }));
  }

  void latch_callback(name_t action, const any_regular_t& value) {
    QEL_ASSERT(callback_m);
    try {
      // A reset is not recorded: after "apply" and then "reset", the terminating action is still
      // "apply". The callback is asked about a reset all the same, once the model has its starting
      // values back.
      if (action == "reset"_name) {
        sheet_m->set(initial_values_m);
        sheet_m->update();
      } else {
        result_m.terminating_action_m = action;
      }
      if (callback_m && callback_m(action, value)) close();
    } catch (const std::exception& error) {
      qelcore::config::ReportError(
          std::string("Exception (mdi_implementation_t::latch_callback) : ") + error.what());
    } catch (...) {
      qelcore::config::ReportError("Unknown exception (mdi_implementation_t::latch_callback)");
    }
  }

  void close() const {
    UI_QELLumoRoot* root = view_m->GetRoot();
    if (const auto dialog = root ? root->GetParentDialog() : nullptr) dialog->DefaultCloseOk();
  }

  SheetSharedPtr sheet_m;
  action_callback_t callback_m;
  dictionary_t initial_values_m;
  dialog_result_t result_m;
  bool invalid_m = false;
  // Declared after the sheet and the members that the monitors write, and so destroyed before
  // them.
  tamrel::assemblage_t monitors_m;
  ScopedView view_m;
};

}  // namespace

dialog_result_t handle_dialog(const dictionary_t& input, const dictionary_t& record,
                              const dictionary_t& /*display_state*/, display_options_t options,
                              std::istream& layout_definition, std::istream& sheet_definition,
                              action_callback_t callback,
                              const qelcore::UTF16String& resource_directory,
                              const qelui::paint::SupplierInterface* image_supplier,
                              qelui::ui::UI_Node* parent, const ResourceProvider& resource_provider,
                              const tamrel::dictionary_function_lookup_t& dictionary_functions,
                              const tamrel::array_function_lookup_t& array_functions,
                              const lookup_variables_t& variable_lookup,
                              const lookup_lumo_variables_t& layout_variable_lookup) {
  QEL_ASSERT(!layout_definition.fail());
  QEL_ASSERT(!sheet_definition.fail());

  UI_Lumo host(image_supplier, parent);
  host.SetResourceDirectory(resource_directory);
  host.SetResourceProvider(resource_provider);
  host.SetCustomVariablesCallback(layout_variable_lookup);

  const auto sheet = std::make_shared<tamrel::sheet_t>();
  sheet->vm_m.set_dictionary_function_lookup(dictionary_functions);
  sheet->vm_m.set_array_function_lookup(array_functions);
  // The sheet is captured by reference because the function is stored in that same sheet; a shared
  // pointer would make the sheet own itself and never be freed. Without a lookup from the caller,
  // names are read as cells of the sheet.
  sheet->vm_m.set_variable_lookup([&sheet = *sheet, variable_lookup](name_t name) {
    return variable_lookup ? variable_lookup(name, sheet) : sheet.get(name);
  });
  host.ParseVeskScript(sheet_definition, sheet, "mdi_implementation_t::handle_dialog");

  mdi_implementation_t run(sheet, std::move(callback));
  run.settle(input, record);
  if (run.must_show(options)) run.show(host, layout_definition);
  return run.result();
}

}  // namespace qelvesklumo
