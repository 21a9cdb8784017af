#pragma once

#include <qelui/utility/ModKeys.h>
#include <qelvesklumo/library/binding/modifiers.hpp>

namespace qelvesklumo {

// The toolkit's modifier keys, as key handlers and button states know them, and back.
tamrel::modifiers_t ConvertKeyModifiers(qelui::utility::ModKeys keys);
qelui::utility::ModKeys ToModKeys(tamrel::modifiers_t modifiers);

}  // namespace qelvesklumo
