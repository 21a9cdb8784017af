#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

inline constexpr std::string_view kSectionBreak = "\n%%\n";

// The first `count` sections of an input. Those that it lacks are empty.
std::vector<std::string> Sections(std::string_view input, std::size_t count);

// One line of what is done to a script's result, such as `set 2 [1, @two]`: a verb, then arguments
// that are read from left to right.
class Step {
 public:
  explicit Step(std::string_view line);

  std::string_view Verb() const { return mVerb; }

  // The next word, and the same as an integer, which is 0 if it is missing or is none.
  std::string_view Word();
  int Number();

  // The element that the next number counts to, going round. Throws if there is none.
  template <typename Range>
  auto& OneOf(Range& range) {
    if (std::empty(range)) throw std::out_of_range("There is nothing to choose from.");
    return range[static_cast<std::size_t>(Number()) % std::size(range)];
  }

  // The rest of the line: as it is, and as an expression, which may throw.
  std::string_view Text() const { return mRest; }
  tamrel::any_regular_t Value() const;

 private:
  std::string_view mRest;
  std::string_view mVerb;
};

// The first few dozen lines of `section`, which must outlive them.
std::vector<Step> Steps(std::string_view section);

}  // namespace fuzz
