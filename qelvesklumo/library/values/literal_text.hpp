#pragma once

#include <qelvesklumo/library/values/string.hpp>

#include <string>
#include <string_view>

// What the writers of source text must know of the expression language's words and literals.

namespace tamrel::implementation {

// Whether `text` can follow "@": a letter or underscore, then letters, digits and underscores.
bool is_word(std::string_view text);

// Whether `text` can be a key or follow a dot: a word other than "empty", "false" and "true".
bool is_identifier(std::string_view text);

// `text` between double quotes, as it is.
std::string quoted(const string_t& text);

// An expression that gives `text`, whatever it holds: a call of xml_unescape.
std::string quoted_and_escaped(const string_t& text);

}  // namespace tamrel::implementation
