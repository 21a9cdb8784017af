#include <qelcore/string/Numbers.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qelcore::string {

UTF16String NumberToString(double value, int decimals) {
  constexpr int kMaxDecimals = 31;
  constexpr int kMaxDigits = std::numeric_limits<double>::max_exponent10 + 1;
  if (std::isnan(value)) return {};

  std::array<char, kMaxDigits + sizeof("-.") + kMaxDecimals> buffer;
  const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed,
                                     std::clamp(decimals, 0, kMaxDecimals));
  std::string_view text(buffer.begin(), written.ptr);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos) text.remove_prefix(1);
  return AsciiToUTF16(text);
}

double StringToNumber(std::u16string_view text, double fallback) {
  UTF8String digits = UTF16to8(text);
  digits.erase(0, digits.find_first_not_of(" \t"));
  if (digits.starts_with('+')) digits.erase(0, 1);

  double value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return read.ec == std::errc{} && std::isfinite(value) ? value : fallback;
}

}  // namespace qelcore::string
