#pragma once

// How a value stores, copies and compares what it holds; used through any_regular_t.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/value_types.hpp>

#include <atomic>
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
// A text is a pointer to units that its copies share; arrays and dictionaries are shared below.
template <class T>
inline constexpr bool is_inline = is_plain_word<T>();
template <>
inline constexpr bool is_inline<string_t> = true;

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

// A dictionary, and an array of `shared_array_size` elements or more, lie in a block that the
// copies of a value share, so that passing a long curve or table around costs no more than a short
// one. Writing takes the block for one holder: a shared block is copied first, and the block is
// then never shared again, since the writer may keep its pointer. The count is atomic, so a value
// may be copied on any thread, as the values that it holds may be.
inline constexpr std::size_t shared_array_size = 8;

// A dictionary's block.
template <class T>
struct shared_block_t {
  template <class... Arguments>
  explicit shared_block_t(Arguments&&... arguments)
      : value_m(std::forward<Arguments>(arguments)...) {}

  std::atomic<std::size_t> holders_m = 1;
  bool private_m = false;
  // As in an array's block below.
  mutable std::atomic<signed char> self_equal_m = -1;
  mutable std::atomic<int> nesting_m = -1;
  T value_m;
};

// As an array's block's `equals` below.
QELVESKLUMO_API bool blocks_equal(const shared_block_t<dictionary_t>& a,
                                  const shared_block_t<dictionary_t>& b);

struct array_edit_t;

// A long array's block. One that was made from another by replacing some of its elements holds the
// other block and those elements only; its whole array is made the first time that it is read.
template <>
struct QELVESKLUMO_API shared_block_t<array_t> {
  template <class... Arguments>
  explicit shared_block_t(Arguments&&... arguments)
      : value_m(std::forward<Arguments>(arguments)...) {}
  ~shared_block_t();

  std::atomic<std::size_t> holders_m = 1;
  bool private_m = false;
  // Whether the array is equal to itself, once it was found out: -1 while unknown.
  mutable std::atomic<signed char> self_equal_m = -1;
  // How deeply arrays and dictionaries nest in it, once it was found out: -1 while unknown.
  mutable std::atomic<int> nesting_m = -1;
  array_edit_t* edit_m = nullptr;
  array_t value_m;

  array_t& whole();
  std::size_t size() const noexcept;
  // A block is equal to itself unless it holds what is not, such as a NaN. Within one comparison,
  // two blocks are compared once, however many paths lead to them.
  static bool equals(const shared_block_t& a, const shared_block_t& b);
  // How deeply arrays and dictionaries nest in `value`, or more for an edited array, in which a
  // replaced element may have been the deepest; beyond `max_value_nesting`, any number beyond it.
  static int nesting_bound(const any_regular_t& value);
  static int nesting_bound_of(const shared_block_t& block);
  // An edited block's array, for this holder alone.
  void make_plain();
};

template <class T>
  requires(std::is_same_v<T, array_t> || std::is_same_v<T, dictionary_t>)
struct storage<T> {
  using block_t = shared_block_t<T>;
  // Marks a word that points to a block; the word of a short array holds the array itself.
  static constexpr std::uintptr_t block_tag = std::is_same_v<T, array_t> ? 1 : 0;

  template <class... Arguments>
  static void construct(data_word_t& word, Arguments&&... arguments) {
    if constexpr (std::is_same_v<T, array_t>) {
      T array(std::forward<Arguments>(arguments)...);
      if (array.size() < shared_array_size) {
        ::new (word.bytes_m) T(std::move(array));
        return;
      }
      put_block(word, new block_t(std::move(array)));
    } else {
      put_block(word, new block_t(std::forward<Arguments>(arguments)...));
    }
  }

  static const T& get(const data_word_t& word) {
    if (block_t* block = block_of(word)) {
      if constexpr (std::is_same_v<T, array_t>) {
        if (block->edit_m) [[unlikely]]
          return block->whole();
      }
      return block->value_m;
    }
    return *reinterpret_cast<const T*>(word.bytes_m);
  }

  // The held object, for writing: it is this holder's alone from now on.
  static T& get_mutable(data_word_t& word) {
    block_t* block = block_of(word);
    if (!block) return *reinterpret_cast<T*>(word.bytes_m);
    if (block->holders_m.load(std::memory_order_acquire) != 1) {
      auto* own = new block_t(get(word));
      release(block);
      put_block(word, block = own);
    }
    if constexpr (std::is_same_v<T, array_t>) {
      if (block->edit_m) block->make_plain();
    }
    block->self_equal_m.store(-1, std::memory_order_relaxed);
    block->nesting_m.store(-1, std::memory_order_relaxed);
    block->private_m = true;
    return block->value_m;
  }

  static void destroy(data_word_t& word) noexcept {
    if (block_t* block = block_of(word)) {
      release(block);
    } else {
      reinterpret_cast<T*>(word.bytes_m)->~T();
    }
  }

  static void clone(const data_word_t& from, data_word_t& to) {
    block_t* block = block_of(from);
    if (!block || block->private_m) {
      construct(to, get(from));
      return;
    }
    block->holders_m.fetch_add(1, std::memory_order_relaxed);
    to = from;
  }

  static bool equals(const data_word_t& a, const data_word_t& b) {
    if constexpr (std::is_same_v<T, dictionary_t>) {
      return blocks_equal(*block_of(a), *block_of(b));
    } else {
      const block_t* first = block_of(a);
      const block_t* second = block_of(b);
      if (first && second) return block_t::equals(*first, *second);
      // An edited array is made whole only where it may be equal.
      if ((first && first->edit_m) || (second && second->edit_m)) {
        if (first ? first->size() != get(b).size() : get(a).size() != second->size()) return false;
      }
      return get(a) == get(b);
    }
  }

  static block_t* block_of(const data_word_t& word) noexcept {
    const auto bits = std::bit_cast<std::uintptr_t>(word);
    if (block_tag != 0 && (bits & block_tag) == 0) return nullptr;
    return reinterpret_cast<block_t*>(bits & ~block_tag);
  }

  static void put_block(data_word_t& word, block_t* block) noexcept {
    word = std::bit_cast<data_word_t>(reinterpret_cast<std::uintptr_t>(block) | block_tag);
  }

  static void release(block_t* block) noexcept {
    if (block->holders_m.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
  }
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
