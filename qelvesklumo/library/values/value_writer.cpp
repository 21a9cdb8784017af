/*
 * Writes values to a stream, either through the format installed on it or in a plain form.
 * Containers send begin and end marks and pass each element to write_atom(), which for nested
 * containers comes back to the inserters here. write_atom() turns exceptions into stream state,
 * and because it does nothing on a stream that is not good, the elements after an error are
 * skipped.
 */
#include <qelvesklumo/library/values/value_writer.hpp>

#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/format_base.hpp>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace tamrel {
namespace {

// Calls `visitor` with what `value` holds.
template <class Visitor>
void visit_serializable(const any_regular_t& value, Visitor visitor) {
  // Returns whether the type matched, so that the chain of || below stops at the first match and
  // the visitor runs at most once.
  const auto visit = [&](const auto* held) {
    if (held) visitor(*held);
    return held != nullptr;
  };
  if (!(visit(value.get_if<double>()) || visit(value.get_if<bool>()) ||
        visit(value.get_if<name_t>()) || visit(value.get_if<string_t>()) ||
        visit(value.get_if<array_t>()) || visit(value.get_if<dictionary_t>()) ||
        visit(value.get_if<empty_t>()))) {
    throw std::logic_error("Type not serializable.");
  }
}

struct plain_writer_t {
  void operator()(empty_t) const { out_m << "empty"; }
  // For an array or dictionary this calls the inserters below, which recurse into the elements.
  void operator()(const auto& held) const { out_m << held; }

  std::ostream& out_m;
};

// For a catch block: does with the exception what the standard inserters do with theirs.
void absorb_exception(std::ostream& out, std::ios_base::iostate bit) {
  try {
    // Throws std::ios_base::failure if the stream's exception mask contains `bit`.
    out.setstate(bit);
    return;
  } catch (const std::ios_base::failure&) {
    // The stream asks for exceptions, and the one in flight says more than this one.
  }
  // The inner handler has ended, so this rethrows the exception that the caller is handling.
  // Outside a catch block it would terminate the program.
  throw;
}

}  // namespace

void write_atom(std::ostream& out, const any_regular_t& value) {
  if (!out.good()) return;
  try {
    if (format_base* format = get_formatter(out)) {
      format->begin_atom(out, value);
      format->end_atom(out);
    } else {
      // An unsupported type throws inside the try block, so an element of that kind ends as
      // failbit.
      visit_serializable(value, plain_writer_t{out});
    }
  } catch (const std::bad_alloc&) {
    absorb_exception(out, std::ios_base::badbit);
  } catch (...) {
    absorb_exception(out, std::ios_base::failbit);
  }
}

inline namespace version_1 {

std::ostream& operator<<(std::ostream& out, const any_regular_t& value) {
  // The visit only checks the type, before anything is written. It runs outside the try block of
  // write_atom(), so its std::logic_error reaches the caller.
  visit_serializable(value, [&](const auto&) { write_atom(out, value); });
  return out;
}

std::ostream& operator<<(std::ostream& out, const array_t& array) {
  out << begin_sequence;
  for (const any_regular_t& element : array) {
    write_atom(out, element);
  }
  return out << end_sequence;
}

std::ostream& operator<<(std::ostream& out, const dictionary_t& dictionary) {
  // Pointers are sorted instead of entries, so no key or value is copied and the dictionary stays
  // as it is.
  std::vector<const dictionary_t::value_type*> entries;
  entries.reserve(dictionary.size());
  for (const auto& entry : dictionary) {
    entries.push_back(&entry);
  }
  std::ranges::sort(entries, {}, &dictionary_t::value_type::first);

  out << begin_bag;
  for (const auto* entry : entries) {
    // Each entry is a sequence of two atoms, key and then value, inside the bag.
    out << begin_sequence;
    write_atom(out, entry->first);
    write_atom(out, entry->second);
    out << end_sequence;
  }
  return out << end_bag;
}

}  // namespace version_1
}  // namespace tamrel
