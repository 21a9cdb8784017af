#pragma once

#include <qelvesklumo/utility/Values.h>

#include <string>
#include <string_view>

// The texts that a preset widget shows: each one the string that its "localization_set" gives
// under a key, or else the library's own, translated in either case.
namespace qelvesklumo::presets {

class PresetTexts {
 public:
  explicit PresetTexts(dictionary_t localizationSet = {})
      : mLocalizationSet(std::move(localizationSet)) {}

  // The text under `key`, in UTF-8: the widget's own if it gives a string, else `fallback`.
  std::string Get(name_t key, std::string_view fallback) const;

  // The text under `key`, with the library's default for it. Throws std::out_of_range for a key
  // that has no default.
  std::string operator()(name_t key) const;

  // The texts whose default differs between uses of one key.
  std::string CancelWithHotkey() const;
  std::string SavingErrorTitle() const;
  std::string SavingErrorMessage() const;

  const dictionary_t& LocalizationSet() const { return mLocalizationSet; }

 private:
  dictionary_t mLocalizationSet;
};

}  // namespace qelvesklumo::presets
