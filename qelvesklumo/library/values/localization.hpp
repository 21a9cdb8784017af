#pragma once

#include <qelcore/config/Export.h>

#include <functional>
#include <string>

// The one routine through which the `localize` function of scripts passes its text. It is installed
// and called on the thread that runs the library.

namespace tamrel {

using localization_routine_t = std::function<std::string(const std::string&)>;

// Replaces any earlier routine, even one that is running.
QELVESKLUMO_API void localization_register(localization_routine_t routine);

QELVESKLUMO_API bool localization_ready();

// Throws std::runtime_error if no routine is installed, and whatever the routine throws.
QELVESKLUMO_API std::string localization_invoke(const std::string& text);

}  // namespace tamrel
