#include <qelvesklumo/library/values/entity_escape.hpp>

#include <qelvesklumo/library/values/detail/entity_table.hpp>
#include <qelvesklumo/library/values/detail/literal_text.hpp>

#include <algorithm>
#include <stdexcept>

namespace tamrel {
namespace {

using implementation::find_entity;

bool is_escaped(unsigned char byte) {
  constexpr std::string_view markup = "\"&'<>";
  return byte < 0x20 || byte == 0x7F || markup.find(static_cast<char>(byte)) != markup.npos;
}

void append_reference(std::string& text, unsigned char byte) {
  constexpr std::string_view hex_digits = "0123456789ABCDEF";
  text += '&';
  if (const auto* entity = find_entity(byte)) {
    text += entity->name_m;
  } else {
    text += {'#', 'x', hex_digits[byte / 16], hex_digits[byte % 16]};
  }
  text += ';';
}

// The number that the leading digits spell. It wraps where it overflows.
std::uint32_t read_number(std::string_view digits, std::uint32_t base) {
  std::uint32_t number = 0;
  for (const char c : digits) {
    const auto digit = static_cast<std::uint32_t>(implementation::hexadecimal_digit(c));
    if (digit >= base) break;
    number = number * base + digit;
  }
  return number;
}

std::uint32_t code_of(std::string_view name) {
  if (name.starts_with("#x")) return read_number(name.substr(2), 16);
  if (name.starts_with('#') && name.size() > 1) return read_number(name.substr(1), 10);
  if (const auto* entity = find_entity(name)) return entity->code_m;
  throw std::range_error("entity name not found");
}

// Unlike a validating encoder, this takes surrogates and all that four bytes can hold.
void append_utf8(std::string& text, std::uint32_t code) {
  if (code == 0 || code > 0x1FFFFF) return;
  constexpr std::uint32_t lead_markers[] = {0x00, 0xC0, 0xE0, 0xF0};
  int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(lead_markers[following] | (code >> (6 * following)));
  while (following-- > 0) {
    text += static_cast<char>(0x80 | ((code >> (6 * following)) & 0x3F));
  }
}

}  // namespace

string_t entity_escape(const string_t& text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text) {
    if (const auto byte = static_cast<unsigned char>(c); is_escaped(byte)) {
      append_reference(result, byte);
    } else {
      result += c;
    }
  }
  return result;
}

bool needs_entity_escape(const string_t& text) {
  return std::any_of(text.begin(), text.end(), is_escaped);
}

string_t entity_unescape(const string_t& text) {
  std::string result;
  result.reserve(text.size());
  for (std::string_view rest = text.view();;) {
    const std::size_t ampersand = rest.find('&');
    result += rest.substr(0, ampersand);
    const std::size_t semicolon = rest.find(';', ampersand);
    if (semicolon == rest.npos) return result;

    const std::string_view name = rest.substr(ampersand + 1, semicolon - ampersand - 1);
    if (name == "#x00") {
      result += '\0';
    } else {
      append_utf8(result, code_of(name));
    }
    rest.remove_prefix(semicolon + 1);
  }
}

std::uint32_t entity_name_to_code(const string_t& name) { return code_of(name.view()); }

}  // namespace tamrel
