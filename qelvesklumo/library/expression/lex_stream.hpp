#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <functional>
#include <iosfwd>
#include <memory>

namespace tamrel {

struct lex_token_t {
  name_t kind_m;          // One of the names in tokens.hpp.
  any_regular_t value_m;  // A number, the name of a word, or the text of a string or comment.
  line_position_t position_m;
};

// Says whether a word is a keyword of the language being read.
using keyword_lookup_t = std::function<bool(name_t)>;

// Splits a stream into tokens, reading no further than it must. Text that is no token throws
// stream_error_t. A stream that fails has ended, and past the end every token is `eof_k`.
class lex_stream_t {
 public:
  // `stream` must outlive the tokenizer. Its skipws flag is cleared.
  lex_stream_t(std::istream& stream, const line_position_t& start);
  ~lex_stream_t();

  // The reference is valid until two further tokens have been scanned.
  const lex_token_t& get();

  // Makes `get` return the last token again. At most two tokens can be waiting.
  void putback();

  const line_position_t& next_position();

  // Tokens that are already waiting keep their kind.
  void set_keyword_lookup(keyword_lookup_t lookup);

 private:
  class implementation_t;
  std::unique_ptr<implementation_t> impl_m;
};

}  // namespace tamrel
