/*
 * Turns any exception into the text shown for it, with source lines when the exception carries
 * positions.
 */
#include <qelvesklumo/library/expression/located_error.hpp>

#include <qelvesklumo/library/expression/stream_error.hpp>

namespace tamrel {

std::string format_script_error(const std::exception& error) {
  if (const auto* positioned = dynamic_cast<const stream_error_t*>(&error)) {
    return format_stream_error(*positioned);
  }
  // error_location_t does not derive from std::exception, so this casts sideways, from one base of
  // a located_error_t to the other.
  if (const auto* location = dynamic_cast<const error_location_t*>(&error)) {
    return format_stream_error(stream_error_t(error.what(), location->position_m));
  }
  return error.what();
}

}  // namespace tamrel
