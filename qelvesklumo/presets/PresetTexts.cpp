#include <qelvesklumo/presets/PresetTexts.h>

#include <qelvesklumo/view/widget/Localization.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace qelvesklumo::presets {
namespace {

#define PRESET_TEXT(key) "$$$/qelvesklumo/UI_LumoPresetAdapter/" key

constexpr auto kDefaults = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"add_dialog_group_name", PRESET_TEXT("AddPresetIncludeInPreset=Include in Preset")},
    {"add_dialog_message",
     PRESET_TEXT("ValuesNotIncludedWillDefault=Values not included in the saved preset will "
                 "default to their last used value.")},
    {"add_dialog_name", PRESET_TEXT("AddPresetDialogTitle=Save Preset")},
    {"add_subdialog_cancel_button_alt_text",
     PRESET_TEXT("AddPresetCancelAlt=Do not save a preset")},
    {"add_subdialog_default_preset_name", PRESET_TEXT("DefaultNewPresetName=My Preset")},
    {"add_subdialog_ok_button_alt_text",
     PRESET_TEXT("AddPresetOKAlt=Save a preset with the selected settings")},
    {"custom_preset_name", PRESET_TEXT("CustomStateName=Custom")},
    {"delete_dialog_message",
     PRESET_TEXT("DeleteUserPresetDialogMessage=Please select a user preset you would like to "
                 "delete. This operation cannot be undone.")},
    {"delete_dialog_name", PRESET_TEXT("DeleteUserPresetDialogTitle=Delete User Preset")},
    {"delete_subdialog_cancel_button_alt_text",
     PRESET_TEXT("DeleteCancelButtonAlt=Do not delete a preset")},
    {"delete_subdialog_ok_button_alt_text",
     PRESET_TEXT("DeleteOKButtonAlt=Delete the selected preset")},
    {"error_empty_name", PRESET_TEXT("ErrorPresetNameIsEmpty=Preset name is empty!")},
    {"error_error", PRESET_TEXT("AddPresetError=Error")},
    {"error_error_alt_text", PRESET_TEXT("AddPresetErrorMessage=Error message")},
    {"error_invalid_name", PRESET_TEXT("ErrorPresetNameIsInvalid=Preset name is invalid!")},
    {"error_invalid_schema",
     PRESET_TEXT("ErrorPresetMustIncludeAtLeastOneValue=Preset must include at least one value!")},
    {"error_name_contains_invalid_characters",
     PRESET_TEXT("ErrorPresetCannotContainFollowingCharacters=Preset name cannot contain the "
                 "following characters:\n")},
    {"error_name_from_default_set",
     PRESET_TEXT("ErrorPresetNameExistsInDefaultPresets=Preset name already exists in default "
                 "presets!")},
    {"file_filter_name", PRESET_TEXT("PresetFilesFilterName=Preset Files")},
    {"load_error_message",
     PRESET_TEXT("ErrorLoadPresetMessage=Preset file failed to load, no presets appended.")},
    {"load_error_title", PRESET_TEXT("ErrorLoadPresetTitle=Error loading the preset")},
    {"overwrite_dialog_message",
     PRESET_TEXT("PresetExistsDialogMessage=Preset '@0' already exists. Do you want to replace "
                 "it?")},
    {"overwrite_dialog_ok_button", PRESET_TEXT("PresetOverwriteOKMessage=&Replace")},
    {"overwrite_dialog_title", PRESET_TEXT("PresetExistsDialogTitle=Preset already exists")},
    {"preset_popup_name", PRESET_TEXT("PresetPopupName=Preset:")},
    {"subdialog_cancel_button_name", PRESET_TEXT("CancelButtonTitle=Cancel")},
    {"subdialog_ok_button_name", PRESET_TEXT("OKButtonTitle=OK")},
    {"top_folder_name", "Tamrel"},
    {"user_preset_list_empty_warning",
     PRESET_TEXT("UserPresetListEmpty=The user preset list is empty.")},
    {"user_presets_category_name", PRESET_TEXT("UserPresetsCategoryName=User Presets")},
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
             PRESET_TEXT("CancelButtonTitleWithHotkey=&Cancel"));
}

std::string PresetTexts::SavingErrorTitle() const {
  return Get("load_error_title"_name,
             PRESET_TEXT("ErrorSavingPresetTitle=Error saving the preset"));
}

std::string PresetTexts::SavingErrorMessage() const {
  return Get("load_error_message"_name,
             PRESET_TEXT("ErrorSavingPresetMessage=Unable to write the preset file"));
}

}  // namespace qelvesklumo::presets
