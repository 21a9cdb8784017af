#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <cstdint>

namespace tamrel {

// A set of modifier keys. A key that a keyboard has twice takes two bits.
enum class modifiers_t : std::uint32_t {
  none = 0,
  shift = 0x03,
  option = 0x0c,
  control = 0x30,
  caps_lock = 0x40,  // Comes only from key events: scripts have no name for it.
  command = 0x80
};

constexpr modifiers_t operator|(modifiers_t a, modifiers_t b) {
  return modifiers_t{static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b)};
}

constexpr modifiers_t operator&(modifiers_t a, modifiers_t b) {
  return modifiers_t{static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b)};
}

constexpr modifiers_t& operator|=(modifiers_t& a, modifiers_t b) { return a = a | b; }

// Throws std::invalid_argument for a name that is no modifier's.
QELVESKLUMO_API modifiers_t modifiers_from_name(name_t name);

// `value` is a modifier's name or an array of them; anything else throws bad_cast.
QELVESKLUMO_API modifiers_t modifiers_from_value(const any_regular_t& value);

}  // namespace tamrel
