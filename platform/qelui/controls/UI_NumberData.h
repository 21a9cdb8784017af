#pragma once

#include <qelcore/string/Strings.h>
#include <qelui/utility/ModKeys.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace qelui::controls {

enum NumberFormatFlag : std::uint16_t {
  kNumberFormatAlwaysShowSign = 1 << 0,
  kNumberFormatDropTrailingZeroes = 1 << 2,
};

using NumberFormatFlags = qelcore::utility::Flags<std::uint16_t>;

// The number of a control, with the rules for showing, entering and stepping it. The value and the
// range are stored as they are set, in any order. NaN stands for no number.
class UI_NumberData {
 public:
  void SetValue(double value) { mValue = value; }
  double GetValue() const { return mValue; }

  void SetMinValue(double minimum) { mMinimum = minimum; }
  double GetMinValue() const { return mMinimum; }
  void SetMaxValue(double maximum) { mMaximum = maximum; }
  double GetMaxValue() const { return mMaximum; }
  void SetMinMaxValue(double minimum, double maximum, double value);

  void SetIncrement(double increment) { mIncrement = increment; }
  double GetIncrement() const { return mIncrement; }

  // Limited to 0..31.
  void SetDecimalPlaces(int places);
  int GetDecimalPlaces() const { return mDecimalPlaces; }
  void SetFormatFlags(NumberFormatFlags flags) { mFormatFlags = flags; }
  NumberFormatFlags GetFormatFlags() const { return mFormatFlags; }

  // The factors by which these keys multiply a step: at first 0.1, 1 and 10.
  void SetOptionModifierIncrement(double factor) { mOptionFactor = factor; }
  void SetCmdModifierIncrement(double factor) { mCommandFactor = factor; }
  void SetShiftModifierIncrement(double factor) { mShiftFactor = factor; }

  // What a number that the user entered becomes: limited to the range, and then rounded to the
  // decimal places, halves away from zero. The two ends of the range may come in either order.
  double Constrain(double value) const;

  // Adds `delta`, times the factors of `modKeys`, and constrains the sum. No number counts as 0.
  void IncrementValue(double delta, utility::ModKeys modKeys = {});

  // With a full stop and no grouping, in every locale. NaN is the empty text.
  qelcore::UTF16String Format(double value) const;

  // The finite number that all of `text` spells, apart from blanks around it and from `unit` after
  // it. "1." and "+.5e3" are numbers; "", "-", "1,5" and "12abc" are not.
  static std::optional<double> Parse(std::u16string_view text, std::u16string_view unit = {});

 private:
  double mValue = 0;
  double mMinimum = std::numeric_limits<double>::lowest();
  double mMaximum = std::numeric_limits<double>::max();
  double mIncrement = 1;
  double mOptionFactor = 0.1;
  double mCommandFactor = 1;
  double mShiftFactor = 10;
  int mDecimalPlaces = 0;
  NumberFormatFlags mFormatFlags;
};

}  // namespace qelui::controls
