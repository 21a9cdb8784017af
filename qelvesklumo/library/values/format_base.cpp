#include <qelvesklumo/library/values/format_base.hpp>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

namespace tamrel {
namespace {

// At this index a stream's pword is its format, and its iword tells whether it has the callback.
int format_base_idx() {
  static const int index = std::ios_base::xalloc();
  return index;
}

void replace_format(void*& slot, std::unique_ptr<format_base> format) noexcept {
  delete static_cast<format_base*>(std::exchange(slot, format.release()));
}

void on_stream_event(std::ios_base::event event, std::ios_base& stream, int index) noexcept {
  void*& slot = stream.pword(index);
  if (event == std::ios_base::erase_event) {
    replace_format(slot, nullptr);
  } else if (event == std::ios_base::copyfmt_event && slot) {
    const auto* source = static_cast<const format_base*>(std::exchange(slot, nullptr));
    try {
      replace_format(slot, source->clone());
    } catch (const std::bad_alloc&) {
      // A callback may not throw. The copy goes without a format rather than share one.
    }
  }
}

std::ostream& announce(std::ostream& out, void (format_base::*operation)(std::ostream&)) {
  if (format_base* format = get_formatter(out)) (format->*operation)(out);
  return out;
}

}  // namespace

std::size_t format_base::depth() const {
  return static_cast<std::size_t>(
      std::ranges::count(stack_m, tag_t::bag, &format_element_t::tag_m));
}

format_element_t& format_base::stack_n(std::size_t n) {
  if (n >= stack_m.size()) {
    throw std::range_error("stack_n: n(" + std::to_string(n) + ") > size(" +
                           std::to_string(stack_m.size()) + ").");
  }
  return stack_m[stack_m.size() - 1 - n];
}

void format_base::push(std::ostream& out, format_element_t element) {
  const std::size_t open = stack_m.size();
  stack_m.push_back(element);
  try {
    stack_event(out, true);
  } catch (...) {
    stack_m.resize(open);
    throw;
  }
}

void format_base::pop(std::ostream& out, tag_t tag) {
  if (stack_m.empty() || stack_m.back().tag_m != tag) {
    throw std::logic_error("format: an end without its begin.");
  }
  stack_event(out, false);
  stack_m.pop_back();
}

void install_format(std::ostream& out, std::unique_ptr<format_base> format) {
  const int index = format_base_idx();
  if (!out.iword(index)) {
    out.register_callback(on_stream_event, index);
    out.iword(index) = true;
  }
  replace_format(out.pword(index), std::move(format));
}

format_base* get_formatter(std::ostream& out) {
  return static_cast<format_base*>(out.pword(format_base_idx()));
}

std::ostream& begin_format(std::ostream& out) { return announce(out, &format_base::begin_format); }
std::ostream& end_format(std::ostream& out) { return announce(out, &format_base::end_format); }
std::ostream& begin_bag(std::ostream& out) { return announce(out, &format_base::begin_bag); }
std::ostream& end_bag(std::ostream& out) { return announce(out, &format_base::end_bag); }

std::ostream& begin_sequence(std::ostream& out) {
  return announce(out, &format_base::begin_sequence);
}

std::ostream& end_sequence(std::ostream& out) { return announce(out, &format_base::end_sequence); }

}  // namespace tamrel
