/*
 * Reads a number widget's units from its parameters and applies their scales. The widget's own
 * keys are read first and serve as the defaults for each element of the units array.
 */
#include <qelvesklumo/view/widget/NumberUnits.h>

#include <unordered_map>

namespace qelvesklumo {

std::vector<tamrel::number_unit_t> ReadNumberUnits(const dictionary_t& params) {
  const tamrel::number_unit_t inherited = tamrel::read_number_unit(params, {});
  const any_regular_t* elements = find_value(params, kUnits.mName);
  // Only a missing key falls back to the widget's own unit; an empty array gives an empty list.
  if (!elements) return {inherited};

  std::vector<tamrel::number_unit_t> units;
  std::unordered_map<name_t, int> identifierOfCell;
  for (const any_regular_t& element : elements->cast<array_t>()) {
    tamrel::number_unit_t unit = tamrel::read_number_unit(element.cast<dictionary_t>(), inherited);
    unit.position_m = units.size();
    // Units with the same bind_m share the identifier of the first of them, because try_emplace
    // keeps an existing entry: binds a, b, a get 0, 1, 0 at positions 0, 1, 2.
    unit.identifier_m =
        identifierOfCell.try_emplace(unit.bind_m, static_cast<int>(units.size())).first->second;
    units.push_back(std::move(unit));
  }
  return units;
}

std::vector<tamrel::number_unit_t> ReadAtLeastOneUnit(const dictionary_t& params) {
  std::vector<tamrel::number_unit_t> units = ReadNumberUnits(params);
  if (units.empty()) units.emplace_back();
  return units;
}

std::vector<tamrel::number_unit_t> ReadNumberUnits(const ParsedParameters& params) {
  return ReadNumberUnits(params.GetDictionary());
}

std::vector<tamrel::number_unit_t> ReadAtLeastOneUnit(const ParsedParameters& params) {
  return ReadAtLeastOneUnit(params.GetDictionary());
}

double ApplyScale(const tamrel::number_unit_t& unit, double number) {
  const auto [factor, offset] = unit.scale_m;
  return number * factor + offset;
}

double RemoveScale(const tamrel::number_unit_t& unit, double number) {
  const auto [factor, offset] = unit.scale_m;
  // The factor must not be 0. With factor 100 and offset 5, 0.5 scales to 55 and comes back as
  // 0.5.
  return (number - offset) / factor;
}

qelui::controls::NumberFormatFlags MakeFormatFlags(bool trailingZeroes) {
  using namespace qelui::controls;
  return NumberFormatFlags().Set(kNumberFormatDropTrailingZeroes, !trailingZeroes);
}

}  // namespace qelvesklumo
