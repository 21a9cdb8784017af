#pragma once

// The universal value of the languages. Values: a thread may use its own copies freely, and copies
// of one value on several threads read-only. A cast to a type that it does not hold throws
// bad_cast.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/bad_cast.hpp>
#include <qelvesklumo/library/values/instance_table.hpp>
#include <qelvesklumo/library/values/to_integer.hpp>
#include <qelvesklumo/library/values/value_types.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace tamrel {
inline namespace version_1 {

// The universal value: two words that hold one object of any copyable, equality-comparable type.
// Numbers are held as double and texts as string_t. A value that was moved from is empty. Copies
// share a text, a long array or a dictionary until one of them is written through.
class QELVESKLUMO_API any_regular_t {
 public:
  constexpr any_regular_t() noexcept = default;

  // Implicit for the types that the languages know, explicit for a host's own.
  template <class T, class Held = implementation::held_as<std::decay_t<T>>>
    requires(!std::is_same_v<Held, any_regular_t>)
  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the check does not read constraints.
  explicit(!implementation::own_type<Held>) any_regular_t(T&& value)
      : table_m(implementation::table_of<Held>()) {
    implementation::storage<Held>::construct(data_m, std::forward<T>(value));
  }

  any_regular_t(const any_regular_t& other) : table_m(other.table_m), data_m(other.data_m) {
    if (!table_m->is_plain_m) table_m->clone_m(other.data_m, data_m);
  }

  any_regular_t(any_regular_t&& other) noexcept
      : table_m(std::exchange(other.table_m, implementation::table_of<empty_t>())),
        data_m(other.data_m) {}

  // The source may be a part of what this value holds.
  any_regular_t& operator=(any_regular_t other) noexcept {
    swap(other);
    return *this;
  }

  ~any_regular_t() {
    if (!table_m->is_plain_m) table_m->destroy_m(data_m);
  }

  void swap(any_regular_t& other) noexcept {
    std::swap(table_m, other.table_m);
    std::swap(data_m, other.data_m);
  }
  friend void swap(any_regular_t& a, any_regular_t& b) noexcept { a.swap(b); }

  type_info_t type_info() const noexcept { return table_m->type_info_m; }
  bool empty() const noexcept { return holds<empty_t>(); }

  // Whether the value holds what a T would be held as.
  template <class T>
  bool holds() const noexcept {
    using held_t = implementation::held_as<T>;
    if constexpr (implementation::own_type<held_t>) {
      return table_m == implementation::table_of<held_t>();
    } else {
      return type_info() == tamrel::type_info<held_t>();
    }
  }

  // The held object, or null if it is no T.
  template <class T>
    requires std::is_same_v<T, implementation::held_as<T>>
  const T* get_if() const {
    return holds<T>() ? &implementation::storage<T>::get(data_m) : nullptr;
  }
  // For writing: the other copies of this value keep what they held. A reference that was taken
  // from this value before may then refer to what they hold, and lives only as long as they do.
  template <class T>
    requires std::is_same_v<T, implementation::held_as<T>>
  T* get_if() {
    if (!holds<T>()) return nullptr;
    if constexpr (requires { implementation::storage<T>::get_mutable(data_m); }) {
      return &implementation::storage<T>::get_mutable(data_m);
    } else {
      return const_cast<T*>(&implementation::storage<T>::get(data_m));
    }
  }

  // A reference to the held T; for std::string and the other arithmetic types, a converted copy.
  // Integers are made by to_integer, and a 16-bit one keeps the low half of the 32-bit result.
  // Throws bad_cast if the value holds another type.
  template <class T>
  decltype(auto) cast() const {
    using held_t = implementation::held_as<T>;
    if (!holds<held_t>()) [[unlikely]] {
      throw_bad_cast(tamrel::type_info<held_t>());
    }
    const held_t& held = implementation::storage<held_t>::get(data_m);

    if constexpr (std::is_same_v<T, held_t>) {
      return held;
    } else if constexpr (std::is_integral_v<T> && sizeof(T) < sizeof(std::int32_t)) {
      return static_cast<T>(to_integer<std::int32_t>(held));
    } else if constexpr (std::is_integral_v<T>) {
      return to_integer<T>(held);
    } else {
      return static_cast<T>(held);
    }
  }

  // Stores cast<T>() in `result` and returns true, or leaves it alone and returns false.
  template <class T>
  bool cast(T& result) const {
    if constexpr (std::is_same_v<T, any_regular_t>) {
      result = *this;
    } else {
      if (!holds<T>()) return false;
      result = cast<T>();
    }
    return true;
  }

  // Values of different types are never equal.
  friend bool operator==(const any_regular_t& a, const any_regular_t& b) {
    return (a.table_m == b.table_m || a.type_info() == b.type_info()) &&
           a.table_m->equals_m(a.data_m, b.data_m);
  }

  // Whether the two are copies of one value that share what it holds, as copies of a long array or
  // a dictionary do; found without comparing what they hold.
  friend bool shares_storage(const any_regular_t& a, const any_regular_t& b) noexcept {
    return a.table_m == b.table_m && !a.table_m->is_plain_m &&
           std::bit_cast<std::uint64_t>(a.data_m) == std::bit_cast<std::uint64_t>(b.data_m);
  }

  // A copy of `array`, which holds an array, in which the element at each of the given indices is
  // replaced; where an index is given twice, its last element counts. A long array's copy shares
  // the elements that stay with it, so that it costs, and comparing the two costs, in proportion to
  // the elements replaced. Throws bad_cast if `array` holds no array, and std::out_of_range if an
  // index is not within it.
  using replacements_t = std::vector<std::pair<std::size_t, any_regular_t>>;
  friend QELVESKLUMO_API any_regular_t replace_elements(const any_regular_t& array,
                                                        replacements_t replacements);

 private:
  template <class>
  friend struct implementation::shared_block_t;

  [[noreturn]] void throw_bad_cast(type_info_t wanted) const;

  const implementation::instance_table_t* table_m = implementation::table_of<empty_t>();
  implementation::data_word_t data_m;
};

}  // namespace version_1
}  // namespace tamrel
