/*
 * Carries values between a preset and the cells of a property model's sheet, one function for each
 * direction.
 */
#include <qelvesklumo/adaptors/presets/PresetCells.h>

#include <qelvesklumo/library/property_model/sheet.hpp>

#include <stdexcept>
#include <string>

namespace qelvesklumo {

dictionary_t GetContributingValue(const tamrel::sheet_t& sheet, const dictionary_t& mark) {
  return {{"value"_name, sheet.contributing(mark)}};
}

void SetCellsFromDictionary(tamrel::sheet_t& sheet, const any_regular_t& value) {
  const auto* cells = value.get_if<dictionary_t>();
  if (!cells) return;
  for (const auto& [name, cell] : *cells) {
    if (!sheet.has_input(name)) {
      throw std::logic_error("input cell " + std::string(name.view()) + " does not exist.");
    }
  }
  // No check is left to fail here: the loop above has looked up each key first.
  sheet.set(*cells);
  sheet.update();
}

}  // namespace qelvesklumo
