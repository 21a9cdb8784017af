/*
 * Builds a unit by laying the entries of a dictionary over a base unit, so that whatever the
 * dictionary leaves out keeps its base value.
 */
#include <qelvesklumo/library/binding/number_unit.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>

namespace tamrel {

number_unit_t read_number_unit(const dictionary_t& parameters, number_unit_t base) {
  get_value(parameters, "name"_name, base.name_m);
  get_value(parameters, "short_name"_name, base.short_name_m);
  get_value(parameters, "bind"_name, base.bind_m);
  get_value(parameters, "min_max_filter"_name, base.min_max_filter_m);
  get_value(parameters, "format"_name, base.format_m);
  get_value(parameters, "decimal_places"_name, base.decimal_places_m);
  get_value(parameters, "trailing_zeroes"_name, base.trailing_zeroes_m);
  get_value(parameters, "increment"_name, base.increment_m);
  get_value(parameters, "min_value"_name, base.min_value_m);
  get_value(parameters, "max_value"_name, base.max_value_m);

  // Factor and offset are taken separately, so a short array changes only what it holds: [2.0]
  // over a base of (1.0, 5.0) gives (2.0, 5.0).
  if (const auto* scale = get_if<array_t>(parameters, "scale"_name)) {
    if (!scale->empty()) base.scale_m.first = (*scale)[0].cast<double>();
    if (scale->size() > 1) base.scale_m.second = (*scale)[1].cast<double>();
  }
  return base;
}

}  // namespace tamrel
