/*
 * Holds one process-wide settings manager that the host installs, and looks up loosely typed
 * values in it by key.
 */
#include <qelui/ui/CustomSettings.h>

#include <utility>

namespace qelui::ui {
namespace {

constinit std::shared_ptr<CustomSettingsManager> gManager;

}  // namespace

void CustomSettingsManager::SetValue(std::string_view key, std::any value) {
  mValues.insert_or_assign(std::string(key), std::move(value));
}

std::any CustomSettingsManager::GetValue(std::string_view key) const {
  const auto found = mValues.find(key);
  return found == mValues.end() ? std::any() : found->second;
}

CustomSettingsManager* GetCustomSettingsManager() { return gManager.get(); }

void SetCustomSettingsManager(std::shared_ptr<CustomSettingsManager> manager) {
  // A pointer got earlier from GetCustomSettingsManager stays valid only while something else
  // still shares the old manager.
  gManager = std::move(manager);
}

bool IsCustomSettingOn(std::string_view key) {
  if (!gManager) return false;
  const std::any value = gManager->GetValue(key);
  return value.has_value() && std::any_cast<bool>(value);
}

}  // namespace qelui::ui
