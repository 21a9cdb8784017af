#pragma once

#include <qelcore/string/Strings.h>

#include <optional>

namespace qelcore::string {

inline constexpr int kMostDecimals = 31;

// Writes `value` with exactly `decimals` places (limited to 0..kMostDecimals), a full stop and no
// grouping, in every locale. What rounds to zero has no sign; NaN is the empty text.
UTF16String NumberToString(double value, int decimals);

// Reads the decimal number at the start of `text`, after any blanks, and leaves in `text` what
// follows it (a unit, say). Gives nothing if there is none, or if a double cannot hold it.
std::optional<double> TakeNumber(std::u16string_view& text);

// The same, for a caller that ignores the rest.
inline double StringToNumber(std::u16string_view text, double fallback = 0) {
  return TakeNumber(text).value_or(fallback);
}

}  // namespace qelcore::string
