#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/value_types.hpp>

#include <vector>

namespace tamrel {

// The cells that a widget touches before it sets its own: the names in the array "touch". Any other
// value there, even a single name, gives none; an element that is no name throws bad_cast.
QELVESKLUMO_API std::vector<name_t> read_touch_list(const dictionary_t& parameters);

}  // namespace tamrel
