#include <qelui/controls/UI_NumberData.h>

#include <qelcore/string/Numbers.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qelui::controls {
namespace {

double Round(double value, int places) {
  // From here on a double has no fraction.
  constexpr double kAllWhole = 0x1p52;
  const double scale = std::pow(10.0, places);
  const double scaled = value * scale;
  // Adding zero takes the sign from a negative zero.
  return std::abs(scaled) < kAllWhole ? std::round(scaled) / scale + 0.0 : value;
}

std::u16string_view Trim(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n\u00A0";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

void UI_NumberData::SetMinMaxValue(double minimum, double maximum, double value) {
  mMinimum = minimum;
  mMaximum = maximum;
  mValue = value;
}

void UI_NumberData::SetDecimalPlaces(int places) {
  constexpr int kMostPlaces = 31;
  mDecimalPlaces = std::clamp(places, 0, kMostPlaces);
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
  if (mFormatFlags.Test(kNumberFormatDropTrailingZeroes) && text.find(u'.') != text.npos) {
    text.erase(text.find_last_not_of(u'0') + 1);
    if (text.ends_with(u'.')) text.pop_back();
  }
  if (mFormatFlags.Test(kNumberFormatAlwaysShowSign) && rounded > 0) text.insert(0, 1, u'+');
  return text;
}

std::optional<double> UI_NumberData::Parse(std::u16string_view text, std::u16string_view unit) {
  text = Trim(text);
  if (text.ends_with(unit)) text = Trim(text.substr(0, text.size() - unit.size()));
  if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);

  const qelcore::UTF8String digits = qelcore::string::UTF16to8(text);
  const char* const end = digits.data() + digits.size();
  double value = 0;
  const auto read = std::from_chars(digits.data(), end, value);
  if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace qelui::controls
