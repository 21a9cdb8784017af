/*
 * Builds a dialog from a layout script and an optional property model script, both read as named
 * resources, and runs it modally. One sheet joins them: the model fills it first, then the layout
 * is parsed against it. Actions of the layout's controls come back to DialogActionCallback, which
 * records the response before it closes the window. The view is reached through a handle, and a
 * root or dialog that is gone is met as null.
 */
#include <qelvesklumo/dialogs/UI_OptionalVeskDialog.h>

#include <qelcore/debug/Assert.h>
#include <qelui/ui/UI_Dialog.h>
#include <qelui/utility/ResourceManager.h>
#include <qelvesklumo/utility/StandardFunctionPack.h>
#include <qelvesklumo/view/UI_LumoViewHolder.h>
#include <qelvesklumo/library/layout/lumo_callback_suite.hpp>
#include <qelvesklumo/library/property_model/sheet.hpp>

#include <sstream>

namespace qelvesklumo {
namespace {

using qelcore::string::UTF8to16;

SheetSharedPtr MakeSheet() {
  auto sheet = std::make_shared<tamrel::sheet_t>();
  sheet->vm_m.set_array_function_lookup(std::cref(GetStandardFunctionPack()));
  sheet->vm_m.set_dictionary_function_lookup(std::cref(GetStandardFunctionPack()));
  // The sheet stores this function, so it captures a plain reference; a shared pointer here would
  // make the sheet own itself and never be freed.
  sheet->vm_m.set_variable_lookup(
      [&sheet = *sheet](name_t name) { return tamrel::lumo_variable_lookup(sheet, name); });
  return sheet;
}

}  // namespace

UI_OptionalVeskDialog::UI_OptionalVeskDialog(const qelui::paint::SupplierInterface* supplier,
                                             const qelui::utility::ResourceManager* resources,
                                             const char* layoutName, const char* veskName,
                                             QWidget* window, const dictionary_t& values,
                                             bool useVantorPolicy)
    : UI_Lumo(supplier, window), mResourceManager(resources), mSheet(MakeSheet()) {
  SetUseVantorPolicy(useVantorPolicy);
  if (resources) {
    SetResourceProvider([this](name_t name) { return ProvideResource(name); });
    SetResourceManager(resources);
  }
  SetActionHandler(
      [this](name_t action, const any_regular_t& value) { DialogActionCallback(action, value); });
  // The values are captured by copy, because this callback is kept after the constructor's
  // argument is gone. They win over the sheet: if they hold 5 for a name that is also a cell, the
  // lookup gives 5.
  SetCustomVariablesCallback([values](name_t name, tamrel::sheet_t* sheet) {
    const any_regular_t* value = tamrel::find_value(values, name);
    return value ? *value : tamrel::lumo_variable_lookup(*sheet, name);
  });

  std::istringstream layout(LoadStringResource(layoutName, "lumo"));
  if (veskName) {
    std::istringstream model(LoadStringResource(veskName, "vsk"));
    ParseVeskScript(model, mSheet, "property model description");
    // Set after the parse, so that the caller's values replace the initial ones from the script,
    // and updated before the layout is parsed, so that it meets computed cells.
    mSheet->set(values);
    mSheet->update();
  }

  const UI_QELLumoRoot* root = ParseLumoScript(layout, mSheet, mSheet);
  mView = ScopedView(GetViewHandle());
  if (!root) qelcore::debug::DoSimpleAssert("root", "The layout's top widget is not a dialog.");
}

// A view that has replaced the first one calls this object too.
UI_OptionalVeskDialog::~UI_OptionalVeskDialog() { ReleaseLumoResources(); }

void UI_OptionalVeskDialog::RunModal() {
  if (UI_QELLumoRoot* root = mView->GetRoot()) root->Show();
}

boost::intrusive_ptr<qelui::ui::UI_Dialog> UI_OptionalVeskDialog::GetDialog() const {
  UI_QELLumoRoot* root = mView->GetRoot();
  return root ? root->GetParentDialog() : nullptr;
}

bool UI_OptionalVeskDialog::CheckVariable(name_t name) const {
  const bool found = mSheet->has_input(name);
  QEL_ASSERT_MESSAGE(found, "Variable not found: " + std::string(name.view()));
  return found;
}

any_regular_t UI_OptionalVeskDialog::LookupVariable(name_t name) const {
  // An unknown name yields an empty value after the report, without a lookup.
  return CheckVariable(name) ? tamrel::lumo_variable_lookup(*mSheet, name) : any_regular_t();
}

void UI_OptionalVeskDialog::ChangeVariable(name_t name, const any_regular_t& value) {
  if (!CheckVariable(name)) return;

  // An observer of the sheet may destroy this dialog.
  const ViewHandle handle = GetViewHandle();
  const SheetSharedPtr sheet = mSheet;
  sheet->set(name, value);
  sheet->update();
  if (const auto view = handle.Lock()) view->Evaluate();
  RunRootBehavior();
}

void UI_OptionalVeskDialog::DialogActionCallback(name_t action, const any_regular_t&) {
  // If CanClose refuses, the name does not match "cancel" either, so the dialog stays open and the
  // response is unchanged.
  if (action == "ok"_name && CanClose()) {
    // The response must be set before Close, which reads it to choose how the window ends.
    mResponse = kOk;
    Close();
  } else if (action == "cancel"_name) {
    mResponse = kCancel;
    Close();
  }
}

void UI_OptionalVeskDialog::Close() {
  // The counted pointer keeps the window alive while it closes itself.
  const auto dialog = GetDialog();
  if (!dialog) return;
  // Any response but kOk, kNoResponse included, closes the window as cancelled.
  if (mResponse == kOk) {
    dialog->DefaultCloseOk();
  } else {
    dialog->DefaultCloseCancel();
  }
}

std::vector<std::uint8_t> UI_OptionalVeskDialog::ProvideResource(name_t name) {
  const std::string_view text = name.view();
  const std::size_t dot = text.rfind('.');
  // A name without a dot serves as both name and type: "logo" asks for "logo" of type "logo",
  // while "icon.dark.png" asks for "icon.dark" of type "png".
  if (dot == std::string_view::npos) return ReadResource(text, text);
  return ReadResource(text.substr(0, dot), text.substr(dot + 1));
}

std::string UI_OptionalVeskDialog::LoadStringResource(std::string_view name,
                                                      std::string_view type) const {
  const std::vector<std::uint8_t> bytes = ReadResource(name, type);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> UI_OptionalVeskDialog::ReadResource(std::string_view name,
                                                              std::string_view type) const {
  QEL_ASSERT_MESSAGE(mResourceManager, "The dialog has no resource manager to read its scripts.");
  // A missing manager or resource gives no bytes, so a script that cannot be found reaches the
  // parser as empty text.
  if (!mResourceManager || !mResourceManager->HasResource(UTF8to16(name), UTF8to16(type))) {
    return {};
  }
  return mResourceManager->ReadResource(UTF8to16(name), UTF8to16(type));
}

}  // namespace qelvesklumo
