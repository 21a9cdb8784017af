#include <qelvesklumo/library/expression/operators.hpp>

#include <algorithm>

namespace tamrel::implementation {

operator_t find_operator_by_text(name_t name) noexcept {
  // The end of the table is the place of operator_t::unknown.
  const auto* const found =
      std::find(std::begin(operator_spellings), std::end(operator_spellings), name.view());
  return static_cast<operator_t>(found - operator_spellings);
}

}  // namespace tamrel::implementation
