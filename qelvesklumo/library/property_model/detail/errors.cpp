#include <qelvesklumo/library/property_model/detail/errors.hpp>

#include <stdexcept>

namespace tamrel::implementation {

std::string about_cell(const char* before, name_t name, const char* after) {
  return std::string(before).append(name.view()).append(after);
}

void throw_about_cell(const char* before, name_t name, const char* after) {
  throw std::logic_error(about_cell(before, name, after));
}

void throw_cycle_detected() {
  throw std::logic_error("cycle detected, consider using a relate { } clause.");
}

}  // namespace tamrel::implementation
