#pragma once

#include <qelcore/string/Strings.h>

#include <memory>
#include <string>

namespace qelvesklumo::controls {

// How much of a match a text is. The empty text is always the beginning of one.
enum class MatchState { kFull = 1, kPartial = 2, kNone = 3 };

// A regular expression for a whole text, and a format for rewriting what it matches. Both are
// Boost.Regex's, in Perl syntax, and work on the text's UTF-8 bytes.
class TextPattern {
 public:
  // With the expression "(.*)" and the format "\1", which leave any text as it is.
  TextPattern();
  ~TextPattern();

  // If the argument is malformed or nests too deeply, these throw std::runtime_error and change
  // nothing.
  void SetExpression(const std::string& expression);
  void SetFormat(std::string format);

  // Both throw std::runtime_error, which never quotes the text, if matching is too costly.
  MatchState Test(const qelcore::UTF16String& text) const;
  // Also rewrites `text`, if it is a full match.
  MatchState Filter(qelcore::UTF16String& text) const;

 private:
  struct Expression;

  std::unique_ptr<const Expression> mExpression;
  std::string mFormat = "\\1";
};

}  // namespace qelvesklumo::controls
