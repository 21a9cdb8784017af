#include <qelvesklumo/view/widget/ButtonState.h>

#include <qelvesklumo/view/widget/ImageStates.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {

ButtonState ReadButtonState(const dictionary_t& params, ButtonState base) {
  get_value(params, "name"_name, base.mName);
  get_value(params, "alt"_name, base.mAlt);
  ReadImageParameter(params, base.mImages);
  get_value(params, "action"_name, base.mAction);
  get_value(params, "bind"_name, base.mBind);
  get_value(params, "bind_output"_name, base.mBindOutput);
  get_value(params, "value"_name, base.mValue);

  const any_regular_t* modifiers = find_value(params, "modifiers"_name);
  if (!modifiers) modifiers = find_value(params, "modifier_set"_name);
  if (modifiers) base.mModifiers |= tamrel::modifiers_from_value(*modifiers);
  return base;
}

ButtonStates::const_iterator FindButtonStateForModifiers(const ButtonStates& states,
                                                         tamrel::modifiers_t pressed,
                                                         tamrel::modifiers_t mask) {
  const tamrel::modifiers_t wanted = pressed & mask;
  return std::find_if(states.begin(), states.end(), [wanted](const ButtonState& state) {
    return (state.mModifiers & wanted) == wanted;
  });
}

ButtonStates::const_iterator GetDefaultButtonState(const ButtonStates& states) {
  if (states.empty()) throw std::runtime_error("No default state specified for button");
  return states.begin();
}

}  // namespace qelvesklumo
