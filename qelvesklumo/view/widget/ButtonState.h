#pragma once

#include <qelvesklumo/utility/Values.h>
#include <qelvesklumo/view/widget/Parameter.h>
#include <qelvesklumo/library/binding/modifiers.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qelvesklumo {

using ButtonAction =
    std::function<void(const any_regular_t& value, const dictionary_t& contributing)>;

// What a push button shows and does while certain modifier keys are held.
struct ButtonState {
  std::string mName;     // Not yet localized.
  std::string mAlt;      // The tooltip, likewise.
  dictionary_t mImages;  // See ImageStates.h.
  tamrel::modifiers_t mModifiers = tamrel::modifiers_t::none;

  name_t mAction;      // What the host is told of a click.
  name_t mBind;        // The cell that mValue and mContributing follow.
  name_t mBindOutput;  // The cell that a click sets, in place of telling the host.
  any_regular_t mValue;
  dictionary_t mContributing;

  ButtonAction mClickAction;
};

// What a button and each of its items read for a state. "name", "alt", "bind" and "image" mean
// for a button what they mean for any widget.
inline constexpr Parameter<std::string> kStateName{"name"_name, kNoDefault, "The text."};
inline constexpr Parameter<std::string> kStateAlt{"alt"_name, kNoDefault, "The tooltip."};
inline constexpr Parameter<name_t> kStateAction{"action"_name, kNoDefault,
                                                "What the host is told."};
inline constexpr Parameter<name_t> kStateBind{"bind"_name, kNoDefault,
                                              "A cell of the property model that gives the value."};
inline constexpr Parameter<name_t> kStateBindOutput{
    "bind_output"_name, kNoDefault,
    "A cell that is set to the value. The host is then told nothing."};
inline constexpr Parameter<any_regular_t> kStateValue{"value"_name, kNoDefault,
                                                      "What it is told with it."};
// Keys of another type than names fail the view with bad_cast.
inline constexpr auto kStateModifiers =
    Parameter<any_regular_t>{"modifiers"_name, kNoDefault,
                             "The keys that the button's own state is for, as for an item.",
                             ParameterType::kCells}
        .Required();
inline constexpr auto kStateModifierSet =
    Parameter<any_regular_t>{"modifier_set"_name, kNoDefault,
                             "The same keys, which count only without `modifiers`.",
                             ParameterType::kCells}
        .Required();

// The first is the default state.
using ButtonStates = std::vector<ButtonState>;

// `base` with what `params` give; modifiers are added to the inherited ones. A value of the wrong
// type is ignored, except that bad modifiers throw as in modifiers_from_value.
ButtonState ReadButtonState(const dictionary_t& params, ButtonState base = {});
// The same, from a widget's own checked parameters.
inline ButtonState ReadButtonState(const ParsedParameters& params, ButtonState base = {}) {
  return ReadButtonState(params.GetDictionary(), std::move(base));
}

// The first state that has all the `pressed` modifiers within `mask`, or the end.
ButtonStates::const_iterator FindButtonStateForModifiers(const ButtonStates& states,
                                                         tamrel::modifiers_t pressed,
                                                         tamrel::modifiers_t mask);

// Throws std::runtime_error if there are no states.
ButtonStates::const_iterator GetDefaultButtonState(const ButtonStates& states);

}  // namespace qelvesklumo
