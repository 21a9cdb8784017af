/*
 * Converts between doubles and UTF-16 text through std::to_chars and std::from_chars, which ignore
 * the locale.
 */
#include <qelcore/string/Numbers.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace qelcore::string {

UTF16String NumberToString(double value, int decimals) {
  constexpr int kMostDigits = std::numeric_limits<double>::max_exponent10 + 1;
  if (std::isnan(value)) return {};

  // Room for the longest result: 309 digits before the point, 31 after it, a sign and the point.
  // So to_chars cannot run out, and its error code needs no test.
  std::array<char, kMostDigits + sizeof("-.") + kMostDecimals> buffer;
  const auto written = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed,
                                     std::clamp(decimals, 0, kMostDecimals));
  std::string_view text(buffer.begin(), written.ptr);
  // With one decimal, -0.04 is written "-0.0" and becomes "0.0"; "-0.1" keeps its sign.
  if (text.starts_with('-') && text.find_first_not_of("-0.") == text.npos) text.remove_prefix(1);
  return AsciiToUTF16(text);
}

std::optional<double> TakeNumber(std::u16string_view& text) {
  std::u16string_view rest = TrimBlanks(text);
  // from_chars takes no plus sign. "+-5" keeps its plus, and so is refused.
  if (rest.starts_with(u'+') && !rest.starts_with(u"+-")) rest.remove_prefix(1);
  const UTF8String digits = UTF16to8(rest);
  double value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars also accepts "inf" and "nan", which the second test refuses. `text` is still
  // untouched here.
  if (read.ec != std::errc{} || !std::isfinite(value)) return std::nullopt;
  // A number is ASCII, and so has the same length in both encodings.
  text.remove_prefix(
      static_cast<std::size_t>((rest.data() - text.data()) + (read.ptr - digits.data())));
  // From " +12.5mm" two units are skipped and four read, which leaves "mm".
  return value;
}

}  // namespace qelcore::string
