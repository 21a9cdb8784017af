#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>

#include <cassert>
#include <cstddef>
#include <istream>

namespace tamrel::implementation {

// The tokenizer's view of a stream: two characters of look-ahead, and the position of the token
// that is being scanned. Characters are unsigned, and `end_of_input` follows the last for good.
class character_reader_t {
 public:
  static constexpr int end_of_input = std::istream::traits_type::eof();

  character_reader_t(std::istream& stream, const line_position_t& start)
      : stream_m(stream), position_m(start) {
    stream.unsetf(std::ios_base::skipws);
  }

  int peek(std::size_t distance = 0) {
    assert(distance < std::size(ahead_m));
    while (waiting_m <= distance) {
      ahead_m[waiting_m++] = read();
    }
    return ahead_m[distance];
  }

  int take() {
    const int character = peek();
    if (character != end_of_input) {
      ahead_m[0] = ahead_m[1];
      --waiting_m;
      ++offset_m;
    }
    return character;
  }

  bool take_if(int character) {
    if (peek() != character) return false;
    take();
    return true;
  }

  // Takes and counts a line break of any of the three conventions.
  bool take_line_break() {
    const bool carriage_return = take_if('\r');
    const bool line_feed = take_if('\n');
    if (!carriage_return && !line_feed) return false;
    ++position_m.line_number_m;
    position_m.line_start_m = offset_m;
    return true;
  }

  void begin_token() { position_m.offset_m = offset_m; }

  // The offset at which the token began, on the line that has been reached since.
  const line_position_t& position() const { return position_m; }

 private:
  // As `std::istream::get` would, without building a sentry for every character.
  int read() {
    std::streambuf* const buffer = stream_m.good() ? stream_m.rdbuf() : nullptr;
    const int character = buffer ? buffer->sbumpc() : end_of_input;
    if (character == end_of_input)
      stream_m.setstate(std::ios_base::eofbit | std::ios_base::failbit);
    return character;
  }

  std::istream& stream_m;
  line_position_t position_m;
  std::streamoff offset_m = 1;
  int ahead_m[2] = {};
  std::size_t waiting_m = 0;
};

}  // namespace tamrel::implementation
