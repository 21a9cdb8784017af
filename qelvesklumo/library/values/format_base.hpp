#pragma once

#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <vector>

namespace tamrel {

// A structure that has begun and not yet ended.
struct format_element_t {
  enum class tag_t {
    format,    // A whole write.
    bag,       // A dictionary; each entry is a sequence of a key and a value.
    sequence,  // An array, or an entry of a bag.
    group,     // Whatever else a format wants to hold together. No writer of values makes one.
    atom,      // One value.
  };

  tag_t tag_m;
  const any_regular_t* value_m = nullptr;  // An atom's value; not owned.
  std::size_t num_out_m = 0;               // The atoms that have ended in it.
};

// A text format, installed on a stream. The writers of values print no punctuation: they announce
// where structures begin and end, and the format turns each announcement into text.
//
// A begin that throws has opened nothing. An end throws std::logic_error unless the innermost open
// structure is of its kind.
class format_base {
 public:
  virtual ~format_base() = default;

  // For a stream that copies its formatting from the one that has this format.
  virtual std::unique_ptr<format_base> clone() const = 0;

  void begin_format(std::ostream& out) { push(out, {tag_t::format}); }
  void end_format(std::ostream& out) { pop(out, tag_t::format); }
  void begin_bag(std::ostream& out) { push(out, {tag_t::bag}); }
  void end_bag(std::ostream& out) { pop(out, tag_t::bag); }
  void begin_sequence(std::ostream& out) { push(out, {tag_t::sequence}); }
  void end_sequence(std::ostream& out) { pop(out, tag_t::sequence); }
  void begin_group(std::ostream& out) { push(out, {tag_t::group}); }
  void end_group(std::ostream& out) { pop(out, tag_t::group); }

  // `value` must live until the atom ends.
  void begin_atom(std::ostream& out, const any_regular_t& value) {
    push(out, {tag_t::atom, &value});
  }
  void end_atom(std::ostream& out) { pop(out, tag_t::atom); }

  // The number of open bags, and of all open structures.
  std::size_t depth() const;
  std::size_t stack_depth() const { return stack_m.size(); }

 protected:
  using tag_t = format_element_t::tag_t;

  format_base() = default;
  format_base(const format_base&) = default;

  // Called with the element that begins or ends on top of the stack. May write nested structures.
  virtual void stack_event(std::ostream& out, bool is_push) = 0;

  // The element `n` places below the top, valid until the next begin. Throws std::range_error if
  // there is none.
  format_element_t& stack_n(std::size_t n);

 private:
  void push(std::ostream& out, format_element_t element);
  void pop(std::ostream& out, tag_t tag);

  std::vector<format_element_t> stack_m;  // The innermost is last.
};

// The stream owns `format` from now on, and destroys the one it had.
void install_format(std::ostream& out, std::unique_ptr<format_base> format);

// The stream's format, or null.
format_base* get_formatter(std::ostream& out);

// Manipulators that call the stream's format, and do nothing if it has none.
std::ostream& begin_format(std::ostream& out);
std::ostream& end_format(std::ostream& out);
std::ostream& begin_bag(std::ostream& out);
std::ostream& end_bag(std::ostream& out);
std::ostream& begin_sequence(std::ostream& out);
std::ostream& end_sequence(std::ostream& out);

}  // namespace tamrel
