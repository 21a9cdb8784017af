#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/string/Strings.h>
#include <qelvesklumo/utility/Values.h>

#include <string_view>

namespace qelvesklumo {

// Replaces a "$$$/" key by its translation and answers true. Any other text stays as it is.
QELVESKLUMO_API bool LocalizeString(qelcore::UTF16String& text);
QELVESKLUMO_API bool LocalizeString(qelcore::UTF8String& text);

// The translation of a key, or else the text itself.
QELVESKLUMO_API qelcore::UTF16String Localized(qelcore::UTF16String text);
QELVESKLUMO_API qelcore::UTF16String Localized(std::string_view text);

// The string under `key`, as it stands or translated; empty if there is none.
QELVESKLUMO_API qelcore::UTF16String ReadText(const dictionary_t& params, name_t key);
QELVESKLUMO_API qelcore::UTF16String ReadLocalizedText(const dictionary_t& params, name_t key);

// Throws std::runtime_error with the translation of `key`.
[[noreturn]] QELVESKLUMO_API void ThrowLocalizedError(std::string_view key);

}  // namespace qelvesklumo
