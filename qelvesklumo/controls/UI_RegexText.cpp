#include <qelvesklumo/controls/UI_RegexText.h>

#include <boost/regex.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;
using qelcore::string::UTF16to8;
using qelcore::string::UTF8to16;

constexpr paint::ColorRGBA kYellow{1, 1, 0, 1};
constexpr paint::ColorRGBA kRed{1, 0, 0, 1};

// Boost.Regex limits the nesting of an expression, but recurses without limit for each group and
// each condition of a format.
void CheckNesting(const std::string& format) {
  constexpr int kMostScopes = 256;
  if (std::ranges::count(format, '(') + std::ranges::count(format, '?') > kMostScopes) {
    throw std::runtime_error("The format has too many groups and conditions.");
  }
}

}  // namespace

class UI_RegexText::Pattern {
 public:
  explicit Pattern(const std::string& expression) : mExpression(expression) {}

  MatchState Test(const UTF16String& text) const {
    boost::smatch match;
    return Match(UTF16to8(text), match);
  }

  // Rewrites `text` if it is a full match.
  MatchState Filter(UTF16String& text, const std::string& format) const {
    const std::string bytes = UTF16to8(text);
    boost::smatch match;
    const MatchState state = Match(bytes, match);
    if (state == MatchState::kFull) {
      text = UTF8to16(match.format(format, boost::format_all | boost::format_no_copy));
    }
    return state;
  }

 private:
  MatchState Match(const std::string& bytes, boost::smatch& match) const {
    if (bytes.empty()) return MatchState::kPartial;
    if (!regex_match(bytes, match, mExpression, boost::match_partial)) return MatchState::kNone;
    return match[0].matched ? MatchState::kFull : MatchState::kPartial;
  }

  boost::regex mExpression;
};

UI_RegexText::UI_RegexText(TextEditFlags flags)
    : UI_TextEdit(flags), mPattern(std::make_unique<Pattern>("(.*)")) {
  ScreenEdits();
  SetMatchState(MatchState::kPartial);
}

UI_RegexText::~UI_RegexText() = default;

void UI_RegexText::SetMatchExpression(const std::string& expression) {
  mPattern = std::make_unique<Pattern>(expression);
  FilterText(GetValue());
}

void UI_RegexText::SetFormat(std::string format) {
  CheckNesting(format);
  mFormat = std::move(format);
  FilterText(GetValue());
}

void UI_RegexText::FilterText(UTF16String text) {
  SetMatchState(mPattern->Filter(text, mFormat));
  SetValue(text);
}

void UI_RegexText::SetMatchState(MatchState state) {
  mMatchState = state;
  switch (state) {
    case MatchState::kFull: return SetHighlightColor(std::nullopt);
    case MatchState::kPartial: return SetHighlightColor(kYellow);
    case MatchState::kNone: return SetHighlightColor(kRed);
  }
}

bool UI_RegexText::AcceptsEdit(const UTF16String& text) const {
  return mPattern->Test(text) != MatchState::kNone;
}

bool UI_RegexText::TextEdited() {
  SetMatchState(mPattern->Test(GetValue()));
  return true;
}

bool UI_RegexText::EditFinishing() {
  FilterText(GetValue());
  return true;
}

void UI_RegexText::RevertEdit(const UTF16String& textBefore) {
  SetValue(textBefore);
  SetMatchState(mStateBeforeEdit);
}

}  // namespace qelui::controls
