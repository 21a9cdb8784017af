#pragma once

#include <qelui/controls/UI_TextEdit.h>
#include <qelvesklumo/controls/TextPattern.h>

#include <string>

namespace qelui::controls {

// A field whose text should match a regular expression. A change by the user is refused unless it
// leaves a match or the beginning of one. When an edit finishes, a match is rewritten through a
// format. The field is yellow while its text is incomplete, and red while it cannot match.
//
// See TextPattern for the syntax and the errors. A user's change that is too costly to match is
// reported and refused.
class UI_RegexText : public UI_TextEdit {
 public:
  using MatchState = qelvesklumo::controls::MatchState;

  explicit UI_RegexText(TextEditFlags flags = {});

  // Each filters the present text again.
  void SetMatchExpression(const std::string& expression);
  void SetFormat(std::string format);

  // Shows `text`, formatted if it matches, and sets the match state. SetValue does neither.
  void FilterText(qelcore::UTF16String text);

  MatchState GetMatchState() const { return mMatchState; }

 protected:
  bool AcceptsEdit(const qelcore::UTF16String& text) const override;
  void EditBeginning() override { mStateBeforeEdit = mMatchState; }
  bool TextEdited() override;
  bool EditFinishing() override;
  void RevertEdit(const qelcore::UTF16String& textBefore) override;

 private:
  void SetMatchState(MatchState state);

  qelvesklumo::controls::TextPattern mPattern;
  MatchState mMatchState = MatchState::kPartial;
  MatchState mStateBeforeEdit = MatchState::kPartial;
};

}  // namespace qelui::controls
