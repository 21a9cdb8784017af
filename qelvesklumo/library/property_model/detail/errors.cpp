/*
 * Puts together the texts and exceptions for errors in a sheet, so that callers pass only the
 * names, types or position at hand.
 */
#include <qelvesklumo/library/property_model/detail/errors.hpp>

#include <qelvesklumo/library/expression/located_error.hpp>

#include <stdexcept>
#include <string>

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

void throw_chain_too_deep() {
  // The number comes from the constant, so the text follows when the limit changes; at present it
  // reads "more than 1024 deep".
  throw std::logic_error("cells read one another more than " + std::to_string(max_sheet_nesting) +
                         " deep, without a cycle.");
}

void throw_wrong_type(type_info_t held, type_info_t wanted, const line_position_t& position) {
  throw located_error_t(bad_cast(held, wanted), position);
}

}  // namespace tamrel::implementation
