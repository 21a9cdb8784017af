/*
 * Makes one random change to a text, with new pieces taken from the grammar. Mutate rolls the kind
 * of change, and an Editor rolls a position and looks from there for a place that fits. The
 * editing methods check for a place before they touch the text, and answer false if there is none.
 * The Editor works on the caller's string itself, so a change needs no copying back.
 */
#include <fuzz/driver/Mutation.h>

#include <fuzz/harness/Input.h>

#include <algorithm>

namespace fuzz {
namespace {

constexpr std::string_view kDigits = "0123456789.";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz_";
constexpr auto npos = std::string::npos;

// Each change is made at the first fitting place around `at`.
struct Editor {
  // A line break at `at` itself belongs to the line it ends, so the search starts one before it.
  // With no earlier break, npos + 1 wraps to 0, the start of the text.
  std::size_t LineStart() const { return at == 0 ? 0 : text.rfind('\n', at - 1) + 1; }

  // Counts the section breaks that begin before `at`. A failed search gives npos, which is never
  // below `at`, and so ends the loop.
  std::size_t Section() const {
    std::size_t section = 0;
    for (auto mark = text.find(kSectionBreak); mark < at;
         mark = text.find(kSectionBreak, mark + 1)) {
      ++section;
    }
    return section;
  }

  bool InsertLine(std::string_view target) {
    // After two section breaks the rule is the target's name with "_2" added. A section without
    // such a rule takes no new lines.
    const std::string rule = std::string(target) + '_' + std::to_string(Section());
    if (!grammar.Has(rule)) return false;
    text.insert(LineStart(), grammar.Make(rule, dice));
    return true;
  }

  bool RemoveLine() {
    const std::size_t end = text.find('\n', at);
    if (end == npos) return false;
    text.erase(LineStart(), end + 1 - LineStart());
    return true;
  }

  // The rule named after a widget makes its parameters.
  bool InsertParameter() {
    // Starts at 1 or later, because a parenthesis at 0 has no name before it and open - 1 would
    // wrap.
    const std::size_t open = text.find('(', std::max<std::size_t>(at, 1));
    if (open == npos) return false;
    const std::size_t start = text.find_last_not_of(kLetters, open - 1) + 1;
    const std::string widget = text.substr(start, open - start);
    if (!grammar.Has(widget)) return false;
    // The new parameter goes first: "name()" becomes "name(new)", and "name(old)" becomes
    // "name(new, old)".
    text.insert(open + 1, grammar.Make(widget, dice) + (text[open + 1] == ')' ? "" : ", "));
    return true;
  }

  bool ReplaceNumber() {
    const std::size_t start = text.find_first_of(kDigits, at);
    return Replace(start, text.find_first_not_of(kDigits, start), "number");
  }

  bool ReplaceName() {
    const std::size_t start = text.find('@', at);
    return Replace(start, text.find_first_not_of(kLetters, start + 1), "cell");
  }

  // An `end` of npos reaches to the end of the text. One time in four a "value" takes the place of
  // the expected kind, which varies types as well as literals.
  bool Replace(std::size_t start, std::size_t end, std::string_view rule) {
    if (start == npos) return false;
    text.replace(start, end - start, grammar.Make(dice.Roll(4) == 0 ? "value" : rule, dice));
    return true;
  }

  std::string& text;
  const Grammar& grammar;
  Dice& dice;
  // Must stay below `text` and `dice`, which it reads as it is initialised. It may equal the
  // text's size, the place after the last character.
  std::size_t at = dice.Roll(text.size() + 1);
};

}  // namespace

bool Mutate(std::string& input, std::string_view target, const Grammar& grammar, Dice& dice) {
  Editor editor{input, grammar, dice};
  // Of ten rolls, one makes a whole new input, two add a parameter, and four insert a line, one of
  // these at the end.
  switch (dice.Roll(10)) {
    case 0: input = grammar.Make(target, dice); return true;
    case 1: return editor.RemoveLine();
    case 2: return editor.ReplaceName();
    case 3: return editor.ReplaceNumber();
    case 4:
    case 5: return editor.InsertParameter();
    case 6: editor.at = input.size(); return editor.InsertLine(target);
    default: return editor.InsertLine(target);
  }
}

}  // namespace fuzz
