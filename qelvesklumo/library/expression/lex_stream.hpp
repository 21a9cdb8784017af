#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/expression/line_position.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <array>
#include <cassert>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <utility>

namespace tamrel {

struct lex_token_t {
  name_t kind_m;          // One of the names in tokens.hpp.
  any_regular_t value_m;  // A number, the name of a word, or the text of a string or comment.
  line_position_t position_m;
};

// Says whether a word is a keyword of the language being read, alike each time it is asked.
using keyword_lookup_t = std::function<bool(name_t)>;

// Splits a stream into tokens, reading no further than it must. Text that is no token throws
// stream_error_t. A stream that fails has ended, and past the end every token is `eof_k`.
class QELVESKLUMO_API lex_stream_t {
 public:
  // `stream` must outlive the tokenizer. Its skipws flag is cleared.
  lex_stream_t(std::istream& stream, const line_position_t& start);
  ~lex_stream_t();

  // The reference is valid until two further tokens have been scanned.
  const lex_token_t& get() {
    lex_token_t& token = ring_m[next_m];
    if (waiting_m > 0) {
      --waiting_m;
    } else {
      scan(token);
    }
    next_m ^= 1;
    return token;
  }

  // Makes `get` return the last token again. At most two tokens can be waiting.
  void putback() {
    assert(waiting_m < ring_m.size());
    ++waiting_m;
    next_m ^= 1;
  }

  // Moves the value out of the token that `get` returned last, so that a string is not copied.
  // That token must not be put back, since it would come back empty.
  any_regular_t take_value() {
    assert(waiting_m == 0);
    return std::move(ring_m[next_m ^ 1].value_m);
  }

  const line_position_t& next_position() {
    const lex_token_t& token = get();
    putback();
    return token.position_m;
  }

  // Tokens that are already waiting keep their kind.
  void set_keyword_lookup(keyword_lookup_t lookup);

 private:
  class implementation_t;

  // Reads the next token from the stream into `token`.
  void scan(lex_token_t& token);

  std::unique_ptr<implementation_t> impl_m;
  // The last two tokens, of which `waiting_m` have been put back. Parsers step back often, and
  // here stepping back and forth costs no call.
  std::array<lex_token_t, 2> ring_m;
  std::size_t next_m = 0;
  std::size_t waiting_m = 0;
};

}  // namespace tamrel
