#pragma once

// Checks of what the presets take for granted, reported under the text of what was to hold.

#include <qelcore/debug/Assert.h>

#include <source_location>
#include <string_view>

namespace qelvesklumo::presets {

// Reports a failed assertion whose condition reads `condition` unless `holds`, and answers `holds`.
inline bool Expect(bool holds, std::string_view condition, std::string_view message = {},
                   std::source_location location = std::source_location::current()) {
  if (!holds) qelcore::debug::DoSimpleAssert(condition, message, location);
  return holds;
}

}  // namespace qelvesklumo::presets
