/*
 * Builds the positioned error out of line, for the catch blocks of the PositionedPlaceable
 * template.
 */
#include <qelvesklumo/view/widget/PositionedPlaceable.h>

#include <qelvesklumo/library/expression/stream_error.hpp>

namespace qelvesklumo {

void RestateAtPosition(const std::exception& error, const tamrel::line_position_t& position) {
  throw tamrel::stream_error_t(error, position);
}

}  // namespace qelvesklumo
