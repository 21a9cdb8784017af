#pragma once

#include <qelcore/string/Strings.h>
#include <qelvesklumo/utility/Values.h>

#include <string_view>

namespace qelvesklumo {

// Replaces a "$$$/" key by its translation and answers true. Any other text stays as it is.
bool LocalizeString(qelcore::UTF16String& text);
bool LocalizeString(qelcore::UTF8String& text);

// The translation of a key, or else the text itself.
qelcore::UTF16String Localized(qelcore::UTF16String text);
qelcore::UTF16String Localized(std::string_view text);

// The string under `key`, as it stands or translated; empty if there is none.
qelcore::UTF16String ReadText(const dictionary_t& params, name_t key);
qelcore::UTF16String ReadLocalizedText(const dictionary_t& params, name_t key);

// Throws std::runtime_error with the translation of `key`.
[[noreturn]] void ThrowLocalizedError(std::string_view key);

}  // namespace qelvesklumo
