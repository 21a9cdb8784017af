#pragma once

#include <qelui/controls/UI_NumberData.h>
#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <vector>

namespace qelvesklumo {

// The units of a number widget: one per element of "units", each inheriting what the widget's own
// parameters say; without "units", the one that those describe. Throws bad_cast unless "units" is
// an array of dictionaries.
std::vector<tamrel::number_unit_t> ReadNumberUnits(const dictionary_t& params);
// The same, but an empty "units" gives one plain unit.
std::vector<tamrel::number_unit_t> ReadAtLeastOneUnit(const dictionary_t& params);

// A number times the unit's factor, plus its offset; and the way back.
double ApplyScale(const tamrel::number_unit_t& unit, double number);
double RemoveScale(const tamrel::number_unit_t& unit, double number);

qelui::controls::NumberFormatFlags MakeFormatFlags(bool trailingZeroes);

}  // namespace qelvesklumo
