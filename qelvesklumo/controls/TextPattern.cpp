#include <qelvesklumo/controls/TextPattern.h>

#include <boost/iterator/iterator_adaptor.hpp>
#include <boost/regex.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace qelvesklumo::controls {
namespace {

// Boost.Regex gives up on most runaway matches by itself, but not on all: "(a*)*(?!)" runs for
// ever. This iterator ends a match that has looked at the text too often.
class MeteredIterator : public boost::iterator_adaptor<MeteredIterator, const char*> {
 public:
  MeteredIterator() = default;
  MeteredIterator(const char* position, std::int64_t& budget)
      : iterator_adaptor_(position), mBudget(&budget) {}

 private:
  friend class boost::iterator_core_access;

  bool equal(const MeteredIterator& other) const {
    // Throws only once, so that the matcher can unwind.
    if (mBudget && --*mBudget == 0) {
      throw std::runtime_error("The regular expression is too costly to match.");
    }
    return base() == other.base();
  }

  std::int64_t* mBudget = nullptr;
};

// One match of one text.
class Attempt {
 public:
  Attempt(const boost::regex& expression, const qelcore::UTF16String& text)
      : mBytes(qelcore::string::UTF16to8(text)) {
    if (mBytes.empty()) return;
    const MeteredIterator begin(mBytes.data(), mBudget);
    if (!regex_match(begin, begin + std::ssize(mBytes), mMatch, expression, boost::match_partial)) {
      mState = MatchState::kNone;
    } else if (mMatch[0].matched) {
      mState = MatchState::kFull;
    }
  }
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;

  MatchState GetState() const { return mState; }
  std::string Format(const std::string& format) const {
    return mMatch.format(format, boost::format_all | boost::format_no_copy);
  }

 private:
  static constexpr std::int64_t kBaseBudget = 5'000'000;
  static constexpr std::int64_t kBudgetPerByte = 100;

  std::string mBytes;
  std::int64_t mBudget = kBaseBudget + kBudgetPerByte * std::ssize(mBytes);
  boost::match_results<MeteredIterator> mMatch;
  MatchState mState = MatchState::kPartial;
};

}  // namespace

struct TextPattern::Expression {
  boost::regex compiled;
};

TextPattern::TextPattern() { SetExpression("(.*)"); }

TextPattern::~TextPattern() = default;

void TextPattern::SetExpression(const std::string& expression) {
  mExpression = std::make_unique<Expression>(Expression{boost::regex(expression)});
}

// Boost.Regex limits the nesting of an expression, but recurses without limit for each group and
// each condition of a format.
void TextPattern::SetFormat(std::string format) {
  constexpr int kMostScopes = 256;
  if (std::ranges::count(format, '(') + std::ranges::count(format, '?') > kMostScopes) {
    throw std::runtime_error("The format has too many groups and conditions.");
  }
  mFormat = std::move(format);
}

MatchState TextPattern::Test(const qelcore::UTF16String& text) const {
  return Attempt(mExpression->compiled, text).GetState();
}

MatchState TextPattern::Filter(qelcore::UTF16String& text) const {
  const Attempt attempt(mExpression->compiled, text);
  if (attempt.GetState() == MatchState::kFull) {
    text = qelcore::string::UTF8to16(attempt.Format(mFormat));
  }
  return attempt.GetState();
}

}  // namespace qelvesklumo::controls
