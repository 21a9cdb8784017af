/*
 * Reads button states from parameters and finds the one that fits the pressed modifier keys.
 * ReadButtonState lays parameters over a base state, so one state can inherit from another. The
 * two lookups return iterators into the caller's vector, whose order matters: the earliest match
 * wins and the first state is the default.
 */
#include <qelvesklumo/view/widget/ButtonState.h>

#include <qelvesklumo/view/widget/ImageStates.h>

#include <algorithm>
#include <stdexcept>

namespace qelvesklumo {

ButtonState ReadButtonState(const dictionary_t& params, ButtonState base) {
  base.mName = kStateName.Find(params).value_or(std::move(base.mName));
  base.mAlt = kStateAlt.Find(params).value_or(std::move(base.mAlt));
  ReadImageParameter(params, base.mImages);
  base.mAction = kStateAction.Find(params).value_or(base.mAction);
  base.mBind = kStateBind.Find(params).value_or(base.mBind);
  base.mBindOutput = kStateBindOutput.Find(params).value_or(base.mBindOutput);
  base.mValue = kStateValue.Find(params).value_or(std::move(base.mValue));

  const any_regular_t* modifiers = find_value(params, kStateModifiers.mName);
  // Consulted only if `modifiers` is absent; the two are not merged.
  if (!modifiers) modifiers = find_value(params, kStateModifierSet.mName);
  if (modifiers) base.mModifiers |= tamrel::modifiers_from_value(*modifiers);
  return base;
}

ButtonStates::const_iterator FindButtonStateForModifiers(const ButtonStates& states,
                                                         tamrel::modifiers_t pressed,
                                                         tamrel::modifiers_t mask) {
  const tamrel::modifiers_t wanted = pressed & mask;
  return std::find_if(states.begin(), states.end(), [wanted](const ButtonState& state) {
    // Extra modifiers in a state do no harm: with A pressed, a state for A and B matches too if it
    // comes first. With nothing pressed within the mask, the first state matches.
    return (state.mModifiers & wanted) == wanted;
  });
}

ButtonStates::const_iterator GetDefaultButtonState(const ButtonStates& states) {
  if (states.empty()) throw std::runtime_error("No default state specified for button");
  return states.begin();
}

}  // namespace qelvesklumo
