#include <qelcore/string/Strings.h>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace qelcore::string {
namespace {

icu::UnicodeString ToICU(std::u16string_view text) {
  return {text.data(), static_cast<std::int32_t>(text.size())};
}

UTF16String FromICU(const icu::UnicodeString& text) {
  return {text.getBuffer(), static_cast<std::size_t>(text.length())};
}

// Identifiers and most names are ASCII, which converts unit by unit.
template <typename Text>
bool IsAscii(const Text& text) {
  return std::all_of(text.begin(), text.end(), [](auto unit) {
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<decltype(unit)>>(unit)) <
           0x80;
  });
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

UTF16String AsciiToUTF16(std::string_view text) {
  UTF16String result(text.size(), u'\0');
  std::transform(text.begin(), text.end(), result.begin(),
                 [](unsigned char byte) { return char16_t{byte}; });
  return result;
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
