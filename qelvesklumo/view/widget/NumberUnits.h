#pragma once

#include <qelvesklumo/view/Values.h>
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <vector>

namespace qelvesklumo {

// The units of a number widget: one per element of "units", each inheriting what the widget's own
// parameters say; without "units", the one that those describe. Throws bad_cast unless "units" is
// an array of dictionaries.
std::vector<tamrel::number_unit_t> ReadNumberUnits(const dictionary_t& params);

}  // namespace qelvesklumo
