/*
 * Collects the names from one array of a dictionary, in array order and with duplicates kept; a
 * failed cast abandons the whole list.
 */
#include <qelvesklumo/library/binding/touch_list.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>

namespace tamrel {

std::vector<name_t> read_touch_list(const dictionary_t& parameters) {
  std::vector<name_t> cells;
  if (const auto* touch = get_if<array_t>(parameters, "touch"_name)) {
    for (const any_regular_t& cell : *touch) {
      cells.push_back(cell.cast<name_t>());
    }
  }
  return cells;
}

}  // namespace tamrel
