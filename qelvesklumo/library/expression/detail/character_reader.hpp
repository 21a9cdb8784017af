#pragma once

#include <qelvesklumo/library/expression/line_position.hpp>

#include <cassert>
#include <cstddef>
#include <istream>

namespace tamrel::implementation {

// The tokenizer's view of a stream: two characters of look-ahead, and the position of the token
// that is being scanned. Characters are unsigned, and `end_of_input` follows the last for good.
//
// It reads the stream's buffer directly, as an input-stream iterator would: a character leaves
// the stream when it is taken, or when the one after it is looked at.
class character_reader_t {
 public:
  static constexpr int end_of_input = std::istream::traits_type::eof();

  character_reader_t(std::istream& stream, const line_position_t& start)
      : stream_m(stream), source_m(stream.good() ? stream.rdbuf() : nullptr), position_m(start) {
    stream.unsetf(std::ios_base::skipws);
  }

  int peek() { return holding_m ? held_m : look(); }

  int peek(std::size_t distance) {
    assert(distance < 2);
    if (distance == 0) return peek();
    if (!holding_m) {
      held_m = look();
      if (held_m == end_of_input) return end_of_input;
      source_m->sbumpc();
      holding_m = true;
    }
    return look();
  }

  int take() {
    if (holding_m) {
      holding_m = false;
      ++offset_m;
      return held_m;
    }
    const int character = source_m ? source_m->sbumpc() : end_of_input;
    if (character == end_of_input) {
      end();
    } else {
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
  // The character at the front of the buffer.
  int look() {
    const int character = source_m ? source_m->sgetc() : end_of_input;
    if (character == end_of_input) end();
    return character;
  }

  // The stream fails, as `std::istream::get` would make it.
  void end() {
    if (source_m) stream_m.setstate(std::ios_base::eofbit | std::ios_base::failbit);
    source_m = nullptr;
  }

  std::istream& stream_m;
  std::streambuf* source_m;  // Null once the stream has ended.
  line_position_t position_m;
  std::streamoff offset_m = 1;
  int held_m = end_of_input;  // Taken from the buffer, but not yet by the tokenizer; never the end.
  bool holding_m = false;
};

}  // namespace tamrel::implementation
