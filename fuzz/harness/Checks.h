#pragma once

#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <exception>
#include <string_view>

namespace fuzz {

// Aborts with the text of `promise` unless it was `kept`.
void Require(bool kept, std::string_view promise);

// Answers whether `action` returned. It may fail as a script may, with any standard exception.
template <typename Action>
bool Attempt(Action action) {
  try {
    action();
    return true;
  } catch (const tamrel::stream_error_t& error) {
    Require(!error.positions().empty(), "An error has a position.");
    tamrel::format_stream_error(error);
  } catch (const std::exception&) {
  }
  return false;
}

// Throws std::length_error for a value of more than a few thousand elements and characters. Cells
// can double their size at every turn, and to exhaust memory that way is no find.
tamrel::any_regular_t Modest(tamrel::any_regular_t value);

}  // namespace fuzz
