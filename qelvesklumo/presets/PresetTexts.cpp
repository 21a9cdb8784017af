#include <qelvesklumo/presets/PresetTexts.h>

#include <qelvesklumo/view/widget/Localization.h>

namespace qelvesklumo::presets {

qelcore::UTF16String GetPresetTextUTF16(const dictionary_t& localization, name_t key,
                                        std::string_view fallback) {
  const auto* text = get_if<string_t>(localization, key);
  return Localized(text ? text->view() : fallback);
}

std::string GetPresetText(const dictionary_t& localization, name_t key, std::string_view fallback) {
  return qelcore::string::UTF16to8(GetPresetTextUTF16(localization, key, fallback));
}

}  // namespace qelvesklumo::presets
