#include <qelvesklumo/library/values/literal_text.hpp>

#include <qelvesklumo/library/values/entity_escape.hpp>

#include <algorithm>

namespace tamrel::implementation {

bool is_word(std::string_view text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto is_word_character = [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_digit(c);
  };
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
