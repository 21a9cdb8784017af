/*
 * Cuts an input into sections, a section into lines and a line into words, by taking text off the
 * front of a view. A Step holds views, not copies, so the strings that Sections returns must
 * outlive the steps made from them.
 */
#include <fuzz/harness/Input.h>

#include <tests/support/expressions.hpp>

#include <charconv>
#include <utility>

namespace fuzz {
namespace {

constexpr std::size_t kMaxSteps = 40;

// Takes what comes before the first `separator` off `text`, and that separator with it.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
  const std::size_t end = text.find(separator);
  if (end == std::string_view::npos) return std::exchange(text, {});
  return std::exchange(text, text.substr(end + separator.size())).substr(0, end);
}

}  // namespace

std::vector<std::string> Sections(std::string_view input, std::size_t count) {
  std::vector<std::string> sections(count);
  for (std::string& section : sections)
    section = TakeUntil(input, kSectionBreak);
  return sections;
}

// mRest is declared before mVerb, so it is already set when Word() takes the verb off it.
Step::Step(std::string_view line) : mRest(line), mVerb(Word()) {}

int Step::Number() {
  const std::string_view word = Word();
  int number = 0;
  // Digits at the front are enough, so "12x" gives 12; a number too large for an int leaves 0.
  std::from_chars(word.data(), word.data() + word.size(), number);
  return number;
}

tamrel::any_regular_t Step::Value() const {
  return test_support::evaluate_text(std::string(mRest));
}

std::string_view Step::Word() { return TakeUntil(mRest, " "); }

std::vector<Step> Steps(std::string_view section) {
  std::vector<Step> steps;
  while (!section.empty() && steps.size() < kMaxSteps)
    steps.emplace_back(TakeUntil(section, "\n"));
  return steps;
}

}  // namespace fuzz
