#pragma once

#include <qelcore/config/Export.h>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace qelui::ui {

// The host's answers to the library's questions of taste, by key.
class QELVESKLUMO_API CustomSettingsManager {
 public:
  void SetValue(std::string_view key, std::any value);

  // Empty if there is no such key.
  std::any GetValue(std::string_view key) const;

 private:
  std::map<std::string, std::any, std::less<>> mValues;
};

// Null until the host sets one.
QELVESKLUMO_API CustomSettingsManager* GetCustomSettingsManager();
QELVESKLUMO_API void SetCustomSettingsManager(std::shared_ptr<CustomSettingsManager> manager);

// False without a manager or without the key. Throws std::bad_any_cast unless the value is a bool.
QELVESKLUMO_API bool IsCustomSettingOn(std::string_view key);

}  // namespace qelui::ui
