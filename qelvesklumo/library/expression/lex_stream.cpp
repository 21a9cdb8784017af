#include <qelvesklumo/library/expression/lex_stream.hpp>

#include <qelvesklumo/library/expression/detail/character_reader.hpp>
#include <qelvesklumo/library/expression/stream_error.hpp>
#include <qelvesklumo/library/expression/tokens.hpp>
#include <qelvesklumo/library/values/detail/literal_text.hpp>
#include <qelvesklumo/library/values/string.hpp>

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace tamrel {
namespace {

using namespace implementation;

constexpr int end_of_input = character_reader_t::end_of_input;

bool is_blank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_quote(int c) { return c == '"' || c == '\''; }

// Reads digits and points as far as the second point. A value out of range becomes the nearest
// finite one.
double decimal_value(std::string_view text) {
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc()) return value;
  const bool below_one = text[text.find_first_not_of('0')] == '.';
  return below_one ? 0 : std::numeric_limits<double>::max();
}

// Moves `position` to the line and offset of `place`, a position in the same source.
void move_to(line_position_t& position, const line_position_t& place) {
  position.line_number_m = place.line_number_m;
  position.line_start_m = place.line_start_m;
  position.offset_m = place.offset_m;
}

// The words that a tokenizer has met, with their names and kinds. Most words of a script come
// again and again, and finding one here saves a search of the process's names, which takes a lock.
// A word that meets another in its slot takes the slot.
class word_table_t {
 public:
  struct word_t {
    name_t name_m;
    bool is_keyword_m = false;
  };

  // The entry of `text`, or null if it has none.
  const word_t* find(std::string_view text) const {
    const word_t& entry = slot(text);
    return spells(entry.name_m, text) ? &entry : nullptr;
  }

  const word_t& insert(std::string_view text, word_t word) { return slot(text) = word; }

  void clear() { slots_m.fill({}); }

 private:
  static constexpr std::size_t slot_count = 256;

  static std::size_t index_of(std::string_view text) {
    std::size_t hash = 0;
    for (const char c : text) {
      hash = 31 * hash + static_cast<unsigned char>(c);
    }
    return hash % slot_count;
  }

  // Whether `name` is `text`, which holds no NUL.
  static bool spells(name_t name, std::string_view text) {
    const char* letter = name.c_str();
    for (const char c : text) {
      if (*letter++ != c) return false;
    }
    return *letter == '\0';
  }

  word_t& slot(std::string_view text) { return slots_m[index_of(text)]; }
  const word_t& slot(std::string_view text) const { return slots_m[index_of(text)]; }

  std::array<word_t, slot_count> slots_m;
};

}  // namespace

class lex_stream_t::implementation_t {
 public:
  implementation_t(std::istream& stream, const line_position_t& start) : input_m(stream, start) {
    text_m.reserve(128);
  }

  void scan(lex_token_t& token) {
    skip_blanks();
    input_m.begin_token();
    text_m.clear();
    token.value_m = any_regular_t();
    token.kind_m = parse_token(token.value_m);
    move_to(token.position_m, input_m.position());
  }

  void set_keyword_lookup(keyword_lookup_t lookup) {
    keyword_lookup_m = std::move(lookup);
    words_m.clear();
  }

 private:
  // Here and below, `value` receives the token's value if it has one.
  name_t parse_token(any_regular_t& value) {
    const int first = input_m.peek();
    if (first == end_of_input) return eof_k;
    if (is_digit(first)) return scan_number(value);
    if (is_letter(first)) return scan_word(value);
    if (is_quote(first)) return scan_string(value);

    input_m.take();
    if (first == '/' && input_m.take_if('/')) return scan_line_comment(value);
    if (first == '/' && input_m.take_if('*')) return scan_block_comment(value);
    return scan_punctuation(first);
  }

  name_t scan_number(any_regular_t& value) {
    keep_character();
    if (text() == "0" && (input_m.peek() == 'x' || input_m.peek() == 'X') &&
        hexadecimal_digit(input_m.peek(1)) >= 0) {
      input_m.take();
      std::uint64_t number = 0;
      while (hexadecimal_digit(input_m.peek()) >= 0) {
        number = number * 16 + hexadecimal_digit(input_m.take());
      }
      value = static_cast<double>(number);
      return number_k;
    }

    while (is_digit(input_m.peek()) || input_m.peek() == '.') {
      keep_character();
    }
    value = decimal_value(text());
    return number_k;
  }

  name_t scan_word(any_regular_t& value) {
    while (is_word_character(input_m.peek())) {
      keep_character();
    }
    const word_table_t::word_t* word = words_m.find(text());
    if (!word) word = &words_m.insert(text(), classify(name_t(text())));
    value = word->name_m;
    return word->is_keyword_m ? keyword_k : identifier_k;
  }

  word_table_t::word_t classify(name_t name) const {
    const bool is_keyword = name == empty_k || name == false_k || name == true_k ||
                            (keyword_lookup_m && keyword_lookup_m(name));
    return {name, is_keyword};
  }

  // Quoted parts with only blanks between them are one string.
  name_t scan_string(any_regular_t& value) {
    do {
      const int quote = input_m.take();
      while (!input_m.take_if(quote)) {
        if (input_m.peek() == end_of_input) fail("Unexpected EOF in string.");
        keep_character();
      }
      skip_blanks();
    } while (is_quote(input_m.peek()));
    value = string_t(text());
    return string_k;
  }

  name_t scan_line_comment(any_regular_t& value) {
    while (input_m.peek() != end_of_input && !input_m.take_line_break()) {
      keep_character();
    }
    value = string_t(text());
    return trail_comment_k;
  }

  name_t scan_block_comment(any_regular_t& value) {
    while (input_m.peek() != '*' || input_m.peek(1) != '/') {
      if (input_m.peek() == end_of_input) fail("Unexpected EOF in comment.");
      text_m.push_back(input_m.take_line_break() ? '\n' : static_cast<char>(input_m.take()));
    }
    input_m.take();
    input_m.take();
    value = string_t(text());
    return lead_comment_k;
  }

  name_t scan_punctuation(int first) {
    if (const name_t* token = single_character_token(first)) return *token;
    switch (first) {
      case '!': return input_m.take_if('=') ? not_equal_k : not_k;
      case '&': return input_m.take_if('&') ? and_k : bitwise_and_k;
      case '|': return input_m.take_if('|') ? or_k : bitwise_or_k;
      case '-': return input_m.take_if('>') ? to_k : subtract_k;
      case '=': return input_m.take_if('=') ? equal_k : assign_k;
      case '<':
        if (input_m.take_if('<')) return bitwise_lshift_k;
        if (!input_m.take_if('=')) return less_k;
        return input_m.take_if('=') ? is_k : less_equal_k;
      case '>':
        if (input_m.take_if('>')) return bitwise_rshift_k;
        return input_m.take_if('=') ? greater_equal_k : greater_k;
      default: fail("Syntax Error");
    }
  }

  // The token of a character that is a token by itself, or null. Most punctuation is, and a
  // table finds it without the indirect jump of a switch, which all but random scripts mispredict.
  static const name_t* single_character_token(int character) {
    static constexpr auto tokens = [] {
      std::array<const name_t*, 128> table{};
      for (const auto& [letter, token] : {
               std::pair{'+', &add_k},
               {'*', &multiply_k},
               {'/', &divide_k},
               {'%', &modulus_k},
               {'^', &bitwise_xor_k},
               {'~', &bitwise_negate_k},
               {'(', &open_parenthesis_k},
               {')', &close_parenthesis_k},
               {'[', &open_bracket_k},
               {']', &close_bracket_k},
               {'{', &open_brace_k},
               {'}', &close_brace_k},
               {',', &comma_k},
               {'.', &dot_k},
               {':', &colon_k},
               {';', &semicolon_k},
               {'?', &question_k},
               {'@', &at_k},
           }) {
        table[static_cast<unsigned char>(letter)] = token;
      }
      return table;
    }();
    return character >= 0 && character < std::ssize(tokens) ? tokens[character] : nullptr;
  }

  void skip_blanks() {
    for (int c = input_m.peek(); is_blank(c); c = input_m.peek()) {
      if (c == '\r' || c == '\n') {
        input_m.take_line_break();
      } else {
        input_m.take();
      }
    }
  }

  void keep_character() { text_m.push_back(static_cast<char>(input_m.take())); }

  std::string_view text() const { return {text_m.data(), text_m.size()}; }

  [[noreturn]] void fail(const char* message) const {
    throw_parser_exception(message, input_m.position());
  }

  character_reader_t input_m;
  keyword_lookup_t keyword_lookup_m;
  std::vector<char> text_m;  // Of the token being scanned.
  word_table_t words_m;
};

lex_stream_t::lex_stream_t(std::istream& stream, const line_position_t& start)
    : impl_m(std::make_unique<implementation_t>(stream, start)) {
  // Every token of the stream has the same source, which scanning leaves alone.
  for (lex_token_t& token : ring_m) {
    token.position_m = start;
  }
}

lex_stream_t::~lex_stream_t() = default;

void lex_stream_t::scan(lex_token_t& token) { impl_m->scan(token); }

void lex_stream_t::set_keyword_lookup(keyword_lookup_t lookup) {
  impl_m->set_keyword_lookup(std::move(lookup));
}

}  // namespace tamrel
