/*
 * Reads grammar files into a map from rule names to their alternatives, and expands a rule into
 * random text. For each text a Writer goes through one alternative, copying plain text and
 * replacing what follows a '$' by a chosen word or by other rules, so that WriteRule and
 * WriteReference call each other. Both add to one text and share one depth. Past a limit on
 * either, the first alternative is taken each time, so the first alternative of a recursive rule
 * has to lead to an end.
 */
#include <fuzz/driver/Grammar.h>

#include <boost/algorithm/string/finder.hpp>
#include <boost/algorithm/string/iter_find.hpp>
#include <boost/algorithm/string/replace.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {
namespace {

// The separator counts as a whole string, not as a set of characters: " | " splits "a | b" but
// leaves "a|b" in one piece.
std::vector<std::string> Split(std::string_view text, const char* separator) {
  std::vector<std::string> parts;
  return boost::iter_split(parts, text, boost::first_finder(separator));
}

}  // namespace

class Grammar::Writer {
 public:
  Writer(const Grammar& grammar, Dice& dice) : mGrammar(grammar), mDice(dice) {}

  void WriteRule(std::string_view name) {
    const auto rule = mGrammar.mRules.find(name);
    if (rule == mGrammar.mRules.end()) throw std::out_of_range("No rule " + std::string(name));

    std::string_view rest = MustEnd() ? rule->second.front() : mDice.Pick(rule->second);
    ++mDepth;
    // Each turn copies the text before the '$', drops the '$' and lets a helper expand what
    // follows. The helper's answer says how much of the notation to skip.
    for (std::size_t mark; (mark = rest.find('$')) != rest.npos;) {
      mText += rest.substr(0, mark);
      rest.remove_prefix(mark + 1);
      rest.remove_prefix(rest.starts_with('(') ? WriteWord(rest) : WriteReference(rest));
    }
    mText += rest;
    --mDepth;
  }

  const std::string& Text() const { return mText; }

 private:
  // A soft limit: what is already begun is still finished, so a text can grow beyond 3000
  // characters.
  bool MustEnd() const { return mDepth > 16 || mText.size() > 3000; }

  // Both answer how much of `text` they have used.

  std::size_t WriteWord(std::string_view text) {
    // For "(a b)" the end is 4, the words are "a b", and 5 characters are used.
    const std::size_t end = text.find(')');
    mText += mDice.Pick(Split(text.substr(1, end - 1), " "));
    return end + 1;
  }

  std::size_t WriteReference(std::string_view text) {
    const std::string_view name =
        text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"));
    const bool isRun = text.substr(name.size()).starts_with('*');
    const bool isList = text.substr(name.size()).starts_with('+');

    // '*' gives 0 to 4 repeats and '+' gives 1 to 5, parted by commas. Once the text must end,
    // these shrink to 0 and 1.
    std::size_t count = isRun ? 0 : 1;
    if ((isRun || isList) && !MustEnd()) count += mDice.Roll(5);
    for (std::size_t index = 0; index < count; ++index) {
      if (isList && index > 0) mText += ", ";
      WriteRule(name);
    }
    return name.size() + (isRun || isList ? 1 : 0);
  }

  const Grammar& mGrammar;
  Dice& mDice;
  std::string mText;
  int mDepth = 0;
};

Grammar::Grammar(const std::string& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(file.path());
    std::string rule;
    for (std::string line; std::getline(in, line);) {
      if (line.empty() || line.starts_with('#')) continue;
      // A line that starts with a space carries on the rule above it.
      if (!line.starts_with(' ')) rule = line.substr(0, line.find(' '));
      // Drops everything through the '=' or '|' and the space after it: "name = a | b" becomes "a
      // | b".
      line.erase(0, line.find_first_of("=|") + 2);
      boost::replace_all(line, "\\n", "\n");
      // Adds to what the rule already has, so the order of reading decides which alternative is
      // first.
      std::ranges::move(Split(line, " | "), std::back_inserter(mRules[rule]));
    }
  }
}

std::string Grammar::Make(std::string_view rule, Dice& dice) const {
  Writer writer(*this, dice);
  writer.WriteRule(rule);
  return writer.Text();
}

}  // namespace fuzz
