#pragma once

#include <qelui/controls/UI_NumberData.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <vector>

namespace qelvesklumo {

inline constexpr Parameter<array_t> kUnits{"units"_name, kNoDefault,
                                           "Dictionaries of the keys below, one for each unit."};

// The keys of a unit, which a number widget also takes for the units that lack them;
// tamrel::read_number_unit reads them.
inline constexpr Parameter<std::string> kUnitFormat{
    "format"_name, "#",
    "An ICU number pattern, such as `'0.00'` or `'#,##0'`. It follows the user's locale."};
inline constexpr Parameter<std::string> kUnitShortName{
    "short_name"_name, kNoDefault, "The `short_name` of the units that lack one."};
inline constexpr Parameter<int> kUnitDecimalPlaces{"decimal_places"_name, 0,
                                                   "How many are shown and kept."};
inline constexpr Parameter<bool> kUnitTrailingZeroes{
    "trailing_zeroes"_name, false, "Shows 2.50 for 2.5. Not read under the Vantor policy."};
inline constexpr Parameter<double> kUnitIncrement{
    "increment"_name, 1,
    "The step of an arrow key or the wheel; ten times that with Shift, a tenth with Alt."};
inline constexpr Parameter<double> kUnitMinValue{
    "min_value"_name, kNoDefault, "The least value that the field shows; by default just above 0."};
inline constexpr Parameter<double> kUnitMaxValue{"max_value"_name, kNoDefault,
                                                 "The greatest value that the field shows."};

// The units of a number widget: one per element of "units", each inheriting what the widget's own
// parameters say; without "units", the one that those describe. Throws bad_cast unless "units" is
// an array of dictionaries.
std::vector<tamrel::number_unit_t> ReadNumberUnits(const dictionary_t& params);
// The same, but an empty "units" gives one plain unit.
std::vector<tamrel::number_unit_t> ReadAtLeastOneUnit(const dictionary_t& params);
// The same, for a declared widget.
std::vector<tamrel::number_unit_t> ReadNumberUnits(const ParsedParameters& params);
std::vector<tamrel::number_unit_t> ReadAtLeastOneUnit(const ParsedParameters& params);

// A number times the unit's factor, plus its offset; and the way back.
double ApplyScale(const tamrel::number_unit_t& unit, double number);
double RemoveScale(const tamrel::number_unit_t& unit, double number);

qelui::controls::NumberFormatFlags MakeFormatFlags(bool trailingZeroes);

}  // namespace qelvesklumo
