#include <qelvesklumo/view/KeyModifiers.h>

namespace qelvesklumo {

tamrel::modifiers_t ConvertKeyModifiers(qelui::utility::ModKeys keys) {
  using namespace qelui::utility;
  using enum tamrel::modifiers_t;

  auto modifiers = none;
  if (keys.Test(kControlKey)) modifiers |= control;
  if (keys.Test(kShiftKey)) modifiers |= shift;
  if (keys.Test(kCommandKey)) modifiers |= command;
  if (keys.Test(kCapsLockKey)) modifiers |= caps_lock;
  if (keys.Test(kOptionKey)) modifiers |= option;
  return modifiers;
}

}  // namespace qelvesklumo
