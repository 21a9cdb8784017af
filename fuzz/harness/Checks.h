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

// How a value that holds another several times is weighed: as what it takes in memory, where copies
// share a long array or a dictionary, or as what a walk over all of it meets.
enum class Sharing { kOnce, kEachTime };

// Throws std::length_error for a value of more than a few thousand elements and characters. Cells
// can double their size at every turn, and to exhaust memory or time that way is no find. A sheet
// keeps a value that holds another twice at the cost of one, so there it weighs as much as it
// takes.
tamrel::any_regular_t Modest(tamrel::any_regular_t value, Sharing sharing = Sharing::kEachTime);

}  // namespace fuzz
