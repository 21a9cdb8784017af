#pragma once

#include <qelcore/config/Export.h>
#include <qelcore/utility/Flags.h>

namespace qelui::utility {

// Named as on a Mac keyboard. Elsewhere Command is Ctrl, Option is Alt and Control is Meta.
enum ModKey : unsigned char {
  kControlKey = 1 << 0,
  kShiftKey = 1 << 1,
  kCommandKey = 1 << 2,
  kCapsLockKey = 1 << 3,  // Qt does not report it.
  kOptionKey = 1 << 4,
};

using ModKeys = qelcore::utility::Flags<unsigned char>;

// The keys that were held at the latest input event.
QELVESKLUMO_API ModKeys GetCurrentModKeys();

}  // namespace qelui::utility
