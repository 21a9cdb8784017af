#include <qelvesklumo/adaptors/numbers/ValueRange.h>

#include <qelcore/debug/Assert.h>

namespace qelvesklumo {

std::optional<ValueRange> ReadValueRange(const any_regular_t& value) {
  const auto& bounds = value.cast<dictionary_t>();
  double min_value = 0;
  double max_value = 0;
  if (!get_value(bounds, "min_value"_name, min_value) ||
      !get_value(bounds, "max_value"_name, max_value)) {
    return std::nullopt;
  }
  QEL_ASSERT(min_value <= max_value);
  return ValueRange{min_value, max_value};
}

}  // namespace qelvesklumo
