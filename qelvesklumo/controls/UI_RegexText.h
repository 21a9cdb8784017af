#pragma once

#include <qelui/controls/UI_TextEdit.h>

#include <memory>
#include <string>

namespace qelui::controls {

// A field whose text should match a regular expression. A change by the user is refused unless it
// leaves a match or the beginning of one. When an edit finishes, a match is rewritten through a
// format. The field is yellow while its text is incomplete, and red while it cannot match.
//
// Expressions and formats are Boost.Regex's, in Perl syntax, over the text's UTF-8 bytes. A match
// that is too costly ends in std::runtime_error; in the user's edit, that is reported.
class UI_RegexText : public UI_TextEdit {
 public:
  // The empty text is always kPartial.
  enum class MatchState { kFull = 1, kPartial = 2, kNone = 3 };

  // With the expression "(.*)" and the format "\1", which leave any text as it is.
  explicit UI_RegexText(TextEditFlags flags = {});
  ~UI_RegexText() override;

  // Each filters the present text again. If the argument is malformed or nests too deeply, they
  // throw std::runtime_error and change nothing.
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
  class Pattern;

  void SetMatchState(MatchState state);

  std::unique_ptr<const Pattern> mPattern;
  std::string mFormat = "\\1";
  MatchState mMatchState = MatchState::kPartial;
  MatchState mStateBeforeEdit = MatchState::kPartial;
};

}  // namespace qelui::controls
