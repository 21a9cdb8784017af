#pragma once

// Identifiers, held as pointers to text that never moves and lives until the process ends. Made,
// copied and compared on any thread; nothing throws but for the allocation of a new name.

#include <qelcore/config/Export.h>

#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <type_traits>

namespace tamrel {
inline namespace version_1 {

// An identifier, held as one pointer to text that never changes or moves. Names may be made,
// copied and compared on any thread.
class QELVESKLUMO_API name_t {
 public:
  struct dont_copy_t {};

  constexpr name_t() noexcept = default;

  // Interns the text up to its first NUL, for the life of the process. Null is the empty name.
  explicit name_t(const char* text);
  explicit name_t(std::string_view text);

  // Keeps the pointer: `text` must not be null, and must outlive the name and all its copies.
  constexpr name_t(const char* text, dont_copy_t) noexcept : ptr_m(text) {}

  constexpr const char* c_str() const noexcept { return ptr_m; }
  constexpr std::string_view view() const noexcept { return ptr_m; }
  constexpr bool empty() const noexcept { return *ptr_m == '\0'; }
  constexpr explicit operator bool() const noexcept { return !empty(); }

  // Equal names mostly share their pointer, and unequal ones mostly differ in their first byte.
  friend constexpr bool operator==(name_t a, name_t b) noexcept {
    return (!std::is_constant_evaluated() && a.ptr_m == b.ptr_m) || (a <=> b) == 0;
  }

  // Orders by signed bytes, the terminator included. Sorted output depends on exactly this.
  friend constexpr std::strong_ordering operator<=>(name_t a, name_t b) noexcept {
    const char* x = a.ptr_m;
    const char* y = b.ptr_m;
    while (*x == *y && *x != '\0') {
      ++x;
      ++y;
    }
    return static_cast<signed char>(*x) <=> static_cast<signed char>(*y);
  }

 private:
  static constexpr char empty_text[] = "";

  const char* ptr_m = empty_text;
};

QELVESKLUMO_API std::ostream& operator<<(std::ostream& out, name_t name);

// The hash by which dictionaries place, and therefore order, their keys.
constexpr std::size_t hash_value(name_t name) noexcept {
  std::size_t hash = 0;
  for (const char* c = name.c_str(); *c != '\0'; ++c) {
    hash = 5 * hash + static_cast<std::size_t>(static_cast<signed char>(*c));
  }
  return hash;
}

}  // namespace version_1

// A name constant. It is not interned, so it can be used during static initialization.
struct static_name_t : name_t {
  consteval explicit static_name_t(const char* literal) noexcept : name_t(literal, dont_copy_t{}) {}
};

inline namespace literals {

constexpr name_t operator""_name(const char* literal, std::size_t) noexcept {
  return {literal, name_t::dont_copy_t{}};
}

}  // namespace literals
}  // namespace tamrel

template <>
struct std::hash<tamrel::name_t> {
  std::size_t operator()(tamrel::name_t name) const noexcept { return hash_value(name); }
};
