/*
 * Translates modifier keys in both directions through one table, so a new row there serves both
 * functions, and a key without a row is dropped.
 */
#include <qelvesklumo/view/KeyModifiers.h>

#include <utility>

namespace qelvesklumo {
namespace {

using namespace qelui::utility;
using tamrel::modifiers_t;

constexpr std::pair<ModKey, modifiers_t> kModifiers[] = {
    {kControlKey, modifiers_t::control}, {kShiftKey, modifiers_t::shift},
    {kCommandKey, modifiers_t::command}, {kCapsLockKey, modifiers_t::caps_lock},
    {kOptionKey, modifiers_t::option},
};

}  // namespace

modifiers_t ConvertKeyModifiers(ModKeys keys) {
  modifiers_t modifiers = modifiers_t::none;
  for (const auto& [key, modifier] : kModifiers) {
    if (keys.Test(key)) modifiers |= modifier;
  }
  return modifiers;
}

ModKeys ToModKeys(modifiers_t modifiers) {
  ModKeys keys;
  for (const auto& [key, modifier] : kModifiers) {
    // Sets or clears every listed key, so control with shift gives exactly those two.
    keys.Set(key, (modifiers & modifier) != modifiers_t::none);
  }
  return keys;
}

}  // namespace qelvesklumo
