#include <qelvesklumo/presets/PresetTexts.h>

#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace qelvesklumo::presets {
namespace {

constexpr auto kDefaults = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"add_dialog_group_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetIncludeInPreset=Include in Preset"},
    {"add_dialog_message",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ValuesNotIncludedWillDefault=Values not included in the "
     "saved preset will default to their last used value."},
    {"add_dialog_name", "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetDialogTitle=Save Preset"},
    {"add_subdialog_cancel_button_alt_text",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetCancelAlt=Do not save a preset"},
    {"add_subdialog_default_preset_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/DefaultNewPresetName=My Preset"},
    {"add_subdialog_ok_button_alt_text",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetOKAlt=Save a preset with the selected "
     "settings"},
    {"custom_preset_name", "$$$/qelvesklumo/UI_LumoPresetAdapter/CustomStateName=Custom"},
    {"delete_dialog_message",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/DeleteUserPresetDialogMessage=Please select a user "
     "preset you would like to delete. This operation cannot be undone."},
    {"delete_dialog_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/DeleteUserPresetDialogTitle=Delete User Preset"},
    {"delete_subdialog_cancel_button_alt_text",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/DeleteCancelButtonAlt=Do not delete a preset"},
    {"delete_subdialog_ok_button_alt_text",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/DeleteOKButtonAlt=Delete the selected preset"},
    {"error_empty_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorPresetNameIsEmpty=Preset name is empty!"},
    {"error_error", "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetError=Error"},
    {"error_error_alt_text",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/AddPresetErrorMessage=Error message"},
    {"error_invalid_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorPresetNameIsInvalid=Preset name is invalid!"},
    {"error_invalid_schema",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorPresetMustIncludeAtLeastOneValue=Preset must "
     "include at least one value!"},
    {"error_name_contains_invalid_characters",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorPresetCannotContainFollowingCharacters=Preset name "
     "cannot contain the following characters:\n"},
    {"error_name_from_default_set",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorPresetNameExistsInDefaultPresets=Preset name "
     "already exists in default presets!"},
    {"file_filter_name", "$$$/qelvesklumo/UI_LumoPresetAdapter/PresetFilesFilterName=Preset Files"},
    {"load_error_message",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorLoadPresetMessage=Preset file failed to load, no "
     "presets appended."},
    {"load_error_title",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorLoadPresetTitle=Error loading the preset"},
    {"menu_item_add_preset", "Save Preset..."},
    {"menu_item_append_preset", "Append Presets..."},
    {"menu_item_delete_current_preset", "Delete Current Preset"},
    {"menu_item_delete_preset", "Delete User Preset..."},
    {"menu_item_export_preset", "Export Preset..."},
    {"menu_item_load_old_style_preset", "Load Old Preset..."},
    {"overwrite_dialog_message",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/PresetExistsDialogMessage=Preset '@0' already exists. "
     "Do you want to replace it?"},
    {"overwrite_dialog_ok_button",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/PresetOverwriteOKMessage=&Replace"},
    {"overwrite_dialog_title",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/PresetExistsDialogTitle=Preset already exists"},
    {"preset_popup_alt_text", "Select a preset from the list to populate the dialog"},
    {"preset_popup_name", "$$$/qelvesklumo/UI_LumoPresetAdapter/PresetPopupName=Preset:"},
    {"subdialog_cancel_button_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/CancelButtonTitle=Cancel"},
    {"subdialog_ok_button_name", "$$$/qelvesklumo/UI_LumoPresetAdapter/OKButtonTitle=OK"},
    {"top_folder_name", "Tamrel"},
    {"user_preset_list_empty_warning",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/UserPresetListEmpty=The user preset list is empty."},
    {"user_presets_category_name",
     "$$$/qelvesklumo/UI_LumoPresetAdapter/UserPresetsCategoryName=User Presets"},
});

}  // namespace

std::string PresetTexts::Get(name_t key, std::string_view fallback) const {
  const auto* own = tamrel::get_if<string_t>(mLocalizationSet, key);
  return qelcore::string::UTF16to8(Localized(own ? own->view() : fallback));
}

std::string PresetTexts::operator()(name_t key) const {
  const auto found = std::find_if(kDefaults.begin(), kDefaults.end(),
                                  [&](const auto& entry) { return entry.first == key.view(); });
  if (found == kDefaults.end()) {
    throw std::out_of_range("preset text '" + std::string(key.view()) + "' has no default");
  }
  return Get(key, found->second);
}

std::string PresetTexts::CancelWithHotkey() const {
  return Get("subdialog_cancel_button_name"_name,
             "$$$/qelvesklumo/UI_LumoPresetAdapter/CancelButtonTitleWithHotkey=&Cancel");
}

std::string PresetTexts::SavingErrorTitle() const {
  return Get("load_error_title"_name,
             "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorSavingPresetTitle=Error saving the preset");
}

std::string PresetTexts::SavingErrorMessage() const {
  return Get("load_error_message"_name,
             "$$$/qelvesklumo/UI_LumoPresetAdapter/ErrorSavingPresetMessage=Unable to write the "
             "preset file");
}

}  // namespace qelvesklumo::presets
