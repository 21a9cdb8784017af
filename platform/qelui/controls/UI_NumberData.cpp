/*
 * Limits, rounds, steps, prints and reads a number. Constraining and formatting share one
 * rounding, so a constrained value is shown as it is stored. Stepping constrains its result,
 * whereas setting the value stores what it is given. Parsing uses neither range nor decimal
 * places.
 */
#include <qelui/controls/UI_NumberData.h>

#include <qelcore/string/Numbers.h>

#include <algorithm>
#include <cmath>

namespace qelui::controls {
namespace {

// Infinity and NaN fail the size test and come back unchanged. With one place, 1.25 becomes 12.5,
// then 13, then 1.3.
double Round(double value, int places) {
  // From here on a double has no fraction.
  constexpr double kAllWhole = 0x1p52;
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  // Adding zero takes the sign from a negative zero.
  return std::abs(scaled) < kAllWhole ? std::round(scaled) / scale + 0.0 : value;
}

}  // namespace

void UI_NumberData::SetMinMaxValue(double minimum, double maximum, double value) {
  mMinimum = minimum;
  mMaximum = maximum;
  mValue = value;
}

void UI_NumberData::SetDecimalPlaces(int places) {
  mDecimalPlaces = std::clamp(places, 0, qelcore::string::kMostDecimals);
}

double UI_NumberData::Constrain(double value) const {
  const auto [low, high] = std::minmax(mMinimum, mMaximum);
  return Round(value < low ? low : value > high ? high : value, mDecimalPlaces);
}

void UI_NumberData::IncrementValue(double delta, utility::ModKeys modKeys) {
  if (modKeys.Test(utility::kOptionKey)) delta *= mOptionFactor;
  if (modKeys.Test(utility::kCommandKey)) delta *= mCommandFactor;
  if (modKeys.Test(utility::kShiftKey)) delta *= mShiftFactor;
  mValue = Constrain((std::isnan(mValue) ? 0 : mValue) + delta);
}

qelcore::UTF16String UI_NumberData::Format(double value) const {
  const double rounded = Round(value, mDecimalPlaces);
  qelcore::UTF16String text = qelcore::string::NumberToString(rounded, mDecimalPlaces);
  // Without a point the zeroes count, so "100" stays, while "2.50" becomes "2.5" and "3.00" goes
  // through "3." to "3".
  if (mFormatFlags.Test(kNumberFormatDropTrailingZeroes) && text.find(u'.') != text.npos) {
    text.erase(text.find_last_not_of(u'0') + 1);
    if (text.ends_with(u'.')) text.pop_back();
  }
  // Tests the rounded number: 0.004 at two places gets no plus.
  if (mFormatFlags.Test(kNumberFormatAlwaysShowSign) && rounded > 0) text.insert(0, 1, u'+');
  return text;
}

std::optional<double> UI_NumberData::Parse(std::u16string_view text, std::u16string_view unit) {
  using qelcore::string::TrimBlanks;
  const std::optional<double> value = qelcore::string::TakeNumber(text);
  // What is left after the number: "12 mm" passes with the unit "mm", and "12 cm" does not.
  const std::u16string_view rest = TrimBlanks(text);
  return rest.empty() || rest == TrimBlanks(unit) ? value : std::nullopt;
}

}  // namespace qelui::controls
