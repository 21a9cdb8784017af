#include <qelvesklumo/library/binding/modifiers.hpp>

#include <stdexcept>
#include <string>
#include <utility>

namespace tamrel {

modifiers_t modifiers_from_name(name_t name) {
  using enum modifiers_t;
  static constexpr std::pair<name_t, modifiers_t> names[] = {
      {"shift"_name, shift},
      {"option"_name, option},
      {"opt"_name, option},
      {"control"_name, control},
      {"ctl"_name, control},
      {"command"_name, command},
      {"cmd"_name, command},
      {"ctlcmd"_name, control | command},
      {"optcmd"_name, option | command},
      {"optctl"_name, option | control},
      {"optctlcmd"_name, option | control | command},
  };

  for (const auto& [known, modifiers] : names) {
    if (known == name) return modifiers;
  }
  throw std::invalid_argument(std::string("unknown modifier: ") + name.c_str());
}

modifiers_t modifiers_from_value(const any_regular_t& value) {
  if (const auto* name = value.get_if<name_t>()) return modifiers_from_name(*name);

  modifiers_t result = modifiers_t::none;
  for (const any_regular_t& element : value.cast<array_t>()) {
    result |= modifiers_from_name(element.cast<name_t>());
  }
  return result;
}

}  // namespace tamrel
