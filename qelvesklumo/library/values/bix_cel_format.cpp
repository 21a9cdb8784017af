/*
 * Writes a value as expression text in step with a stack of elements: stack_event acts on the tag
 * of the top element, and the handlers look further down the stack to learn what encloses it. The
 * running count in the enclosing element tells keys from values and decides where separators go.
 * to_bix_cel drives this over a string stream of its own, so an exception leaves the caller no
 * partial text.
 */
#include <qelvesklumo/library/values/bix_cel_formatter.hpp>

#include <qelvesklumo/library/values/detail/literal_text.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/entity_escape.hpp>
#include <qelvesklumo/library/values/nesting.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace tamrel {
namespace {

// The innermost value may need one of the parser's levels for its sign or its escapes.
constexpr std::size_t max_nesting = max_expression_nesting - 1;

// Unformatted, so that the stream's width, locale and flags play no part.
void put(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string new_line(std::size_t tabs) { return '\n' + std::string(tabs, '\t'); }

void write_number(std::ostream& out, double number) {
  // The language has no literals for these, but it divides as IEEE 754 does.
  if (std::isnan(number)) return put(out, "0 / 0");
  if (std::isinf(number)) return put(out, number > 0 ? "1 / 0" : "-1 / 0");

  // The bounds are those of std::int64_t, outside which the cast would be undefined. So 12.0 gives
  // "12", while 0.5 and anything from 2^63 up get decimals.
  if (number == std::trunc(number) && number >= -0x1p63 && number < 0x1p63) {
    return put(out, std::to_string(static_cast<std::int64_t>(number)));
  }

  constexpr int decimals = 16;
  // Room for the longest result: a sign, 309 digits, the point and 16 decimals make 327
  // characters, and the array has 308 + 4 + 16 = 328. Hence to_chars cannot run out of space, and
  // its error code is not read.
  char text[std::numeric_limits<double>::max_exponent10 + sizeof("-1.") + decimals];
  const auto written =
      std::to_chars(text, std::end(text), number, std::chars_format::fixed, decimals);
  put(out, {text, written.ptr});

  // What a host writes to the stream afterwards is in the same notation.
  out.precision(decimals);
  out << std::dec << std::fixed;
}

[[noreturn]] void throw_no_identifier(name_t name) {
  throw std::invalid_argument("bix_cel: '" + std::string(name.view()) + "' is not an identifier.");
}

void write_key(std::ostream& out, name_t key) {
  if (!implementation::is_identifier(key.view())) throw_no_identifier(key);
  put(out, key.view());
  put(out, ": ");
}

void write_value(std::ostream& out, const any_regular_t& value, bool escape) {
  if (const auto* text = value.get_if<string_t>()) {
    put(out, escape && needs_entity_escape(*text) ? implementation::quoted_and_escaped(*text)
                                                  : implementation::quoted(*text));
  } else if (const auto* name = value.get_if<name_t>()) {
    // A word is enough after "@", so the name "true" is accepted here, though write_key refuses it
    // as a key.
    if (!implementation::is_word(name->view())) throw_no_identifier(*name);
    put(out, "@");
    put(out, name->view());
  } else if (const auto* flag = value.get_if<bool>()) {
    put(out, *flag ? "true" : "false");
  } else if (const auto* number = value.get_if<double>()) {
    write_number(out, *number);
  } else if (value.empty()) {
    put(out, "empty");
  } else if (const auto* dictionary = value.get_if<dictionary_t>()) {
    out << *dictionary;
  } else if (const auto* array = value.get_if<array_t>()) {
    out << *array;
  } else {
    put(out, '\'' + value.type_info().name() + '\'');
  }
}

}  // namespace

std::unique_ptr<format_base> bix_cel_format::clone() const {
  return std::make_unique<bix_cel_format>(*this);
}

void bix_cel_format::stack_event(std::ostream& out, bool is_push) {
  switch (stack_n(0).tag_m) {
    case tag_t::format:
    case tag_t::group: break;
    case tag_t::bag: bag_event(out, is_push); break;
    case tag_t::sequence:
      // The sequence directly inside a bag is one of its entries, not an array, and gets no
      // brackets.
      if (!is_bag(1)) array_event(out, is_push);
      break;
    case tag_t::atom: atom_event(out, is_push); break;
  }
}

void bix_cel_format::bag_event(std::ostream& out, bool is_push) {
  if (is_push) {
    check_nesting();
    put(out, "{");
  } else {
    // An empty bag closes on the same line, as "{ }"; otherwise the brace goes on its own line,
    // one tab less than the entries.
    put(out, stack_n(0).num_out_m == 0 ? " }" : new_line(depth() - 1) + '}');
  }
}

void bix_cel_format::array_event(std::ostream& out, bool is_push) {
  if (is_push) {
    check_nesting();
    put(out, "[ ");
  } else {
    put(out, stack_n(0).num_out_m == 0 ? "]" : " ]");
  }
}

void bix_cel_format::atom_event(std::ostream& out, bool is_push) {
  // A bag counts the keys and the values of all its entries.
  const bool in_entry = stack_n(1).tag_m == tag_t::sequence && is_bag(2);
  std::size_t& written = stack_n(in_entry ? 2 : 1).num_out_m;
  if (!is_push) {
    // Counted on the pop, so that during the push the count covers only the atoms before this one.
    ++written;
    return;
  }

  const any_regular_t& value = *stack_n(0).value_m;
  // In a bag an even count means a key and an odd one its value. For a: 1, b: 2 the counts run 0
  // to 3: key a, value 1, then a comma and key b, then value 2.
  if (in_entry && written % 2 == 0) {
    if (written != 0) put(out, ",");
    put(out, new_line(depth()));
    write_key(out, value.cast<name_t>());
  } else {
    if (!in_entry && written != 0) put(out, ", ");
    write_value(out, value, escape_m);
  }
}

bool bix_cel_format::is_bag(std::size_t n) {
  // The depth is compared first, since near the bottom of the stack there may be no element n.
  return n < stack_depth() && stack_n(n).tag_m == tag_t::bag;
}

void bix_cel_format::check_nesting() {
  // Each open container has one sequence: an array its own, a bag that of its current entry.
  std::size_t enclosing = 0;
  // Starts at 1 to leave out the container being opened, whose bracket is not yet written.
  for (std::size_t n = 1; n < stack_depth(); ++n) {
    if (stack_n(n).tag_m == tag_t::sequence) ++enclosing;
  }
  if (enclosing >= max_nesting) throw std::invalid_argument("bix_cel: value nested too deeply.");
}

void install_bix_cel_format(std::ostream& out) {
  install_format(out, std::make_unique<bix_cel_format>());
}

std::string to_bix_cel(const any_regular_t& value) {
  std::ostringstream out;
  // A failed write throws instead of yielding truncated text.
  out.exceptions(std::ios_base::failbit | std::ios_base::badbit);
  install_bix_cel_format(out);
  out << begin_format << value << end_format;
  return std::move(out).str();
}

}  // namespace tamrel
