#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/string.hpp>

#include <string>
#include <string_view>

// What the tokenizer and the writers of source text must agree on.

namespace tamrel::implementation {

// Unlike those of <cctype>, these classes do not follow the locale.
inline bool is_digit(int c) { return c >= '0' && c <= '9'; }
inline bool is_letter(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool is_word_character(int c) { return is_letter(c) || is_digit(c); }

// Returns -1 for any other character.
int hexadecimal_digit(int c);

// Whether `text` can follow "@": a letter or underscore, then letters, digits and underscores.
bool is_word(std::string_view text);

// Whether `text` can be a key or follow a dot: a word other than "empty", "false" and "true".
QELVESKLUMO_API bool is_identifier(std::string_view text);

// `text` between double quotes, as it is.
std::string quoted(const string_t& text);

// An expression that gives `text`, whatever it holds: a call of xml_unescape.
std::string quoted_and_escaped(const string_t& text);

}  // namespace tamrel::implementation
