/*
 * Keeps a text field's value, match state and highlight colour in step. Typing only tests the text
 * against the pattern; the text is rewritten when an edit finishes or when the expression or
 * format changes.
 */
#include <qelvesklumo/controls/UI_RegexText.h>

#include <utility>

namespace qelui::controls {
namespace {

using qelcore::UTF16String;

constexpr paint::ColorRGBA kYellow{1, 1, 0, 1};
constexpr paint::ColorRGBA kRed{1, 0, 0, 1};

}  // namespace

UI_RegexText::UI_RegexText(TextEditFlags flags) : UI_TextEdit(flags) {
  ScreenEdits();
  SetMatchState(MatchState::kPartial);
}

void UI_RegexText::SetMatchExpression(const std::string& expression) {
  mPattern.SetExpression(expression);
  FilterText(GetValue());
}

void UI_RegexText::SetFormat(std::string format) {
  mPattern.SetFormat(std::move(format));
  FilterText(GetValue());
}

void UI_RegexText::FilterText(UTF16String text) {
  // Filter rewrites the text in place when it matches, so it has to run before SetValue stores the
  // result.
  SetMatchState(mPattern.Filter(text));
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
  return mPattern.Test(text) != MatchState::kNone;
}

bool UI_RegexText::TextEdited() {
  SetMatchState(mPattern.Test(GetValue()));
  return true;
}

bool UI_RegexText::EditFinishing() {
  FilterText(GetValue());
  return true;
}

void UI_RegexText::RevertEdit(const UTF16String& textBefore) {
  SetValue(textBefore);
  // SetValue leaves the match state alone, so the state saved by EditBeginning is put back too,
  // without matching again.
  SetMatchState(mStateBeforeEdit);
}

}  // namespace qelui::controls
