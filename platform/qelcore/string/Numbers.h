#pragma once

#include <qelcore/string/Strings.h>

namespace qelcore::string {

// Writes `value` with exactly `decimals` places (limited to 0..31), a full stop and no grouping,
// in every locale. What rounds to zero has no sign; NaN is the empty text.
UTF16String NumberToString(double value, int decimals);

// Reads the decimal number at the start of `text`, after any blanks, and ignores what follows it
// (a unit, say). Gives `fallback` if there is none, or if a double cannot hold it.
double StringToNumber(std::u16string_view text, double fallback = 0);

}  // namespace qelcore::string
