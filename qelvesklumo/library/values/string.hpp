#pragma once

// The strings of the languages, as values, for any thread; nothing throws but for the allocation.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/vector.hpp>

#include <algorithm>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tamrel {
namespace implementation {

// Zero-terminated text that is one pointer wide. It may hold zero units of its own.
template <class Unit>
class terminated_text {
 public:
  using value_type = Unit;
  using const_iterator = const Unit*;

  constexpr terminated_text() noexcept = default;
  terminated_text(const Unit* text) : terminated_text(text, length_of(text)) {}
  terminated_text(const Unit* text, std::size_t length) {
    if (length == 0) return;
    units_m.reserve(length + 1);
    units_m.insert(units_m.end(), text, text + length);
    units_m.push_back(0);
  }

  const Unit* c_str() const noexcept { return units_m.empty() ? &no_text : units_m.data(); }
  const Unit* begin() const noexcept { return c_str(); }
  const Unit* end() const noexcept { return c_str() + size(); }

  bool empty() const noexcept { return units_m.empty(); }
  std::size_t size() const noexcept { return less_terminator(units_m.size()); }
  std::size_t capacity() const noexcept { return less_terminator(units_m.capacity()); }

  void push_back(Unit unit) { append(&unit, 1); }
  void append(const Unit* text) { append(text, length_of(text)); }
  // Grows as though the terminator were removed, the text inserted and a terminator pushed again.
  // `text` may lie in this string.
  void append(const Unit* text, std::size_t length) {
    if (length == 0) return;
    const std::size_t kept = size();
    std::size_t room = units_m.capacity();
    if (room > kept + length) {
      units_m.insert(units_m.end() - 1, text, text + length);
      return;
    }
    if (room < kept + length) room = std::max(kept + length, 2 * kept);
    if (room == kept + length) room = std::max<std::size_t>(2 * room, room + 1);
    vector<Unit> grown;
    grown.reserve(room);
    grown.insert(grown.end(), begin(), end());
    grown.insert(grown.end(), text, text + length);
    grown.push_back(0);
    units_m.swap(grown);
  }

  friend bool operator==(const terminated_text&, const terminated_text&) = default;

 private:
  static constexpr Unit no_text = 0;

  static std::size_t less_terminator(std::size_t units) noexcept { return units ? units - 1 : 0; }

  static std::size_t length_of(const Unit* text) noexcept {
    std::size_t length = 0;
    while (text && text[length] != 0) {
      ++length;
    }
    return length;
  }

  vector<Unit> units_m;
};

}  // namespace implementation

inline namespace version_1 {

// The string of the languages: bytes, by convention UTF-8.
class string_t : public implementation::terminated_text<char> {
 public:
  using terminated_text::terminated_text;
  string_t(const std::string& text) : terminated_text(text.data(), text.size()) {}
  explicit string_t(std::string_view text) : terminated_text(text.data(), text.size()) {}

  std::string_view view() const noexcept { return {c_str(), size()}; }
  std::string str() const { return {c_str(), size()}; }
  explicit operator std::string() const { return str(); }
};

// Writes the text up to its first NUL.
QELVESKLUMO_API std::ostream& operator<<(std::ostream& out, const string_t& text);

// UTF-16 code units, neither validated nor normalized.
class string16_t : public implementation::terminated_text<unsigned short> {
 public:
  using terminated_text::terminated_text;
};

}  // namespace version_1
}  // namespace tamrel
