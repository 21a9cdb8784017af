#include <qelcore/string/Strings.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace qelcore::string {
namespace {

icu::UnicodeString ToICU(std::u16string_view text) {
  return {text.data(), static_cast<std::int32_t>(text.size())};
}

UTF16String FromICU(const icu::UnicodeString& text) {
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

// Identifiers and most names are ASCII, which converts unit by unit.
bool IsAscii(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x80; });
}

// The same for bytes, read eight at a time, since most texts are short and all ASCII. A text of
// eight bytes or more ends with the eight that end it, which may overlap those before.
bool IsAscii(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto wordAt = [&text](std::size_t index) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + index, sizeof word);
    return word;
  };
  std::uint64_t bits = 0;
  if (text.size() < sizeof bits) {
    for (const char byte : text) {
      bits |= static_cast<unsigned char>(byte);
    }
  } else {
    for (std::size_t index = 0; index + sizeof bits < text.size(); index += sizeof bits) {
      bits |= wordAt(index);
    }
    bits |= wordAt(text.size() - sizeof bits);
  }
  return (bits & kHighBits) == 0;
}

}  // namespace

UTF16String UTF8to16(std::string_view text) {
  if (IsAscii(text)) return AsciiToUTF16(text);
  return FromICU(
      icu::UnicodeString::fromUTF8({text.data(), static_cast<std::int32_t>(text.size())}));
}

UTF8String UTF16to8(std::u16string_view text) {
  if (IsAscii(text)) {
    UTF8String result(text.size(), '\0');
    std::transform(text.begin(), text.end(), result.begin(),
                   [](char16_t unit) { return static_cast<char>(unit); });
    return result;
  }
  UTF8String result;
  ToICU(text).toUTF8String(result);
  return result;
}

// Built from the bytes as a range: one allocation, and each unit written once.
UTF16String AsciiToUTF16(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  return {bytes, bytes + text.size()};
}

std::u16string_view TrimBlanks(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n\u00A0";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

UTF16String ToUpperCase(std::u16string_view text) {
  return FromICU(ToICU(text).toUpper(icu::Locale::getRoot()));
}

}  // namespace qelcore::string
