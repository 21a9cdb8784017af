#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/string.hpp>

#include <cstdint>

namespace tamrel {

// Writes markup characters, quotes and control characters as character references ("&amp;",
// "&#x1B;"). Bytes beyond ASCII stay as they are, so entity_unescape gives back every string.
QELVESKLUMO_API string_t entity_escape(const string_t& text);

// Whether entity_escape would change `text`.
QELVESKLUMO_API bool needs_entity_escape(const string_t& text);

// Replaces each reference by its character in UTF-8. An "&" with no later ";" ends the text, and a
// reference to 0 other than "&#x00;", or to more than 0x1FFFFF, gives nothing. Throws
// std::range_error for an unknown name.
QELVESKLUMO_API string_t entity_unescape(const string_t& text);

// The code point of what stands between "&" and ";": a name of HTML 4.01, "apos", "tab", "lf",
// "cr", or a number after "#" or "#x". Throws std::range_error for an unknown name.
QELVESKLUMO_API std::uint32_t entity_name_to_code(const string_t& name);

}  // namespace tamrel
