/*
 * Decides which texts count as words and identifiers, and wraps strings as literals.
 */
#include <qelvesklumo/library/values/detail/literal_text.hpp>

#include <qelvesklumo/library/values/entity_escape.hpp>

#include <algorithm>

namespace tamrel::implementation {

int hexadecimal_digit(int c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool is_word(std::string_view text) {
  // The test for emptiness must precede front(). Excluding a leading digit is enough there, as
  // all_of admits only letters, digits and underscores.
  return !text.empty() && !is_digit(text.front()) && std::ranges::all_of(text, is_word_character);
}

bool is_identifier(std::string_view text) {
  return is_word(text) && text != "empty" && text != "false" && text != "true";
}

std::string quoted(const string_t& text) { return '"' + text.str() + '"'; }

std::string quoted_and_escaped(const string_t& text) {
  return "xml_unescape(" + quoted(entity_escape(text)) + ')';
}

}  // namespace tamrel::implementation
