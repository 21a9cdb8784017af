#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/value_types.hpp>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

// How an any_regular_t stores, copies and compares what it holds.

namespace tamrel::implementation {

struct data_word_t {
  alignas(double) std::byte bytes_m[sizeof(double)] = {};
};

template <class T>
constexpr bool is_plain_word() {
  return sizeof(T) <= sizeof(data_word_t) && std::is_trivially_copyable_v<T>;
}

// Whether a T lives in the data word, not on the heap. Either way, copying the word moves it.
template <class T>
inline constexpr bool is_inline = is_plain_word<T>();
template <>
inline constexpr bool is_inline<string_t> = true;
template <>
inline constexpr bool is_inline<array_t> = true;
template <>
inline constexpr bool is_inline<dictionary_t> = false;

template <class T>
struct storage {
  template <class... Arguments>
  static void construct(data_word_t& word, Arguments&&... arguments) {
    if constexpr (std::is_same_v<T, bool>) {
      // The word is about to be copied whole, which is slow just after a store to a part of it.
      const bool flag(arguments...);
      word = std::bit_cast<data_word_t>(std::uint64_t{flag} * 0x0101'0101'0101'0101);
    } else if constexpr (is_inline<T>) {
      ::new (word.bytes_m) T(std::forward<Arguments>(arguments)...);
    } else {
      ::new (word.bytes_m) T*(new T(std::forward<Arguments>(arguments)...));
    }
  }

  static const T& get(const data_word_t& word) noexcept {
    if constexpr (is_inline<T>) {
      return *reinterpret_cast<const T*>(word.bytes_m);
    } else {
      return **reinterpret_cast<T* const*>(word.bytes_m);
    }
  }

  static void destroy(data_word_t& word) noexcept {
    if constexpr (is_inline<T>) {
      get(word).~T();
    } else {
      delete &get(word);
    }
  }

  static void clone(const data_word_t& from, data_word_t& to) { construct(to, get(from)); }
  static bool equals(const data_word_t& a, const data_word_t& b) { return get(a) == get(b); }
};

struct instance_table_t {
  type_info_t type_info_m;
  bool is_plain_m;  // The word is the whole value: there is nothing to clone or destroy.
  void (*destroy_m)(data_word_t&) noexcept;
  void (*clone_m)(const data_word_t& from, data_word_t& to);
  bool (*equals_m)(const data_word_t&, const data_word_t&);
};

template <class T>
inline constexpr instance_table_t generic_table = {tamrel::type_info<T>(), is_plain_word<T>(),
                                                   storage<T>::destroy, storage<T>::clone,
                                                   storage<T>::equals};

// The tables of the languages' own types exist once, in this library, whatever a host does about
// symbol visibility. Testing for one of these types is therefore one comparison of addresses.
extern QELVESKLUMO_API const instance_table_t own_tables[7];

template <class T, class... Types>
constexpr int index_among() {
  int index = 0;
  return (... || (std::is_same_v<T, Types> || (++index, false))) ? index : -1;
}

template <class T>
inline constexpr int own_index =
    index_among<T, empty_t, bool, double, name_t, string_t, array_t, dictionary_t>();

template <class T>
concept own_type = own_index<T> >= 0;

template <class T>
constexpr const instance_table_t* table_of() noexcept {
  if constexpr (own_type<T>) {
    return &own_tables[own_index<T>];
  } else {
    return &generic_table<T>;
  }
}

// The type in which a value holds a T: every number is a double, and every text a string_t.
template <class T>
concept number_type = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <class T, class... Types>
concept one_of = (std::is_same_v<T, Types> || ...);

template <class T>
using held_as = std::conditional_t<
    number_type<T>, double,
    std::conditional_t<one_of<T, char*, const char*, std::string, std::string_view>, string_t,
                       std::conditional_t<std::is_same_v<T, static_name_t>, name_t, T>>>;

}  // namespace tamrel::implementation
