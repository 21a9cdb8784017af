#pragma once

#include <cstdint>
#include <string_view>

namespace tamrel::implementation {

struct entity_t {
  std::string_view name_m;
  std::uint32_t code_m;
};

// Null if there is no such entity. Names are case-sensitive.
const entity_t* find_entity(std::uint32_t code) noexcept;
const entity_t* find_entity(std::string_view name) noexcept;

}  // namespace tamrel::implementation
