#pragma once

// Maps from names to values, as values. A thread may use its own copies freely; a missing key
// throws std::out_of_range where the caller asks for it by reference.

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/values/any_regular.hpp>

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace tamrel {
inline namespace version_1 {

// A map from names to values: a closed hash table whose nodes all lie in one block.
//
// The order of iteration follows from the history of insertions, and is the same on every
// platform; the priorities that a sheet gives to a dictionary of inputs depend on it. A copy
// iterates in another order than its source. Inserting or erasing invalidates all iterators and
// references.
class QELVESKLUMO_API dictionary_t {
  struct link_t {
    link_t* next_m = this;
    link_t* prev_m = this;
  };
  struct node_t;
  struct header_t;

  template <class Entry>
  class basic_iterator;

 public:
  using value_type = std::pair<const name_t, any_regular_t>;
  using iterator = basic_iterator<value_type>;
  using const_iterator = basic_iterator<const value_type>;

  constexpr dictionary_t() noexcept = default;
  dictionary_t(std::initializer_list<value_type> entries);
  dictionary_t(const dictionary_t& other);
  dictionary_t(dictionary_t&& other) noexcept : header_m(std::exchange(other.header_m, nullptr)) {}
  dictionary_t& operator=(dictionary_t other) noexcept;
  ~dictionary_t();

  iterator begin() noexcept;
  const_iterator begin() const noexcept;
  iterator end() noexcept;
  const_iterator end() const noexcept;

  bool empty() const noexcept { return size() == 0; }
  std::size_t size() const noexcept;
  std::size_t capacity() const noexcept;
  void reserve(std::size_t count);

  iterator find(name_t key) noexcept;
  const_iterator find(name_t key) const noexcept;
  bool contains(name_t key) const noexcept { return find_node(key) != nullptr; }

  // Inserts an empty value first if the key is absent.
  any_regular_t& operator[](name_t key);

  // Replaces the value of an existing key, and then answers false.
  std::pair<iterator, bool> insert(value_type entry);

  // Returns the position from which an iteration goes on.
  iterator erase(const_iterator position) noexcept;
  bool erase(name_t key) noexcept;

  void swap(dictionary_t& other) noexcept { std::swap(header_m, other.header_m); }
  friend void swap(dictionary_t& a, dictionary_t& b) noexcept { a.swap(b); }

  // Order plays no part.
  bool operator==(const dictionary_t& other) const;

 private:
  node_t* find_node(name_t key) const noexcept;

  header_t* header_m = nullptr;
};

struct dictionary_t::node_t : link_t {
  enum class state_t : unsigned char {
    free,
    home,       // Heads the chain of the keys that hash to this node.
    displaced,  // Follows the head of another node's chain.
  };

  state_t state_m = state_t::free;
  value_type entry_m;
};

template <class Entry>
class dictionary_t::basic_iterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = dictionary_t::value_type;
  using difference_type = std::ptrdiff_t;
  using pointer = Entry*;
  using reference = Entry&;

  basic_iterator() = default;

  template <class Other>
    requires std::is_convertible_v<Other*, Entry*>
  basic_iterator(basic_iterator<Other> other) noexcept : link_m(other.link_m) {}

  Entry& operator*() const noexcept { return static_cast<node_t*>(link_m)->entry_m; }
  Entry* operator->() const noexcept { return &**this; }

  basic_iterator& operator++() noexcept {
    link_m = link_m->next_m;
    return *this;
  }
  basic_iterator operator++(int) noexcept {
    return basic_iterator(std::exchange(link_m, link_m->next_m));
  }

  friend bool operator==(basic_iterator, basic_iterator) = default;

 private:
  friend class dictionary_t;

  explicit basic_iterator(link_t* link) noexcept : link_m(link) {}

  link_t* link_m = nullptr;
};

}  // namespace version_1

// The value under `key`, or null.
QELVESKLUMO_API const any_regular_t* find_value(const dictionary_t& dictionary,
                                                name_t key) noexcept;

// The value under `key`. Throws std::out_of_range if there is none.
QELVESKLUMO_API const any_regular_t& dictionary_get(const dictionary_t& dictionary, name_t key);

// The T under `key`; null if the key is absent or holds another type.
template <class T>
const T* get_if(const dictionary_t& dictionary, name_t key) noexcept {
  const any_regular_t* value = find_value(dictionary, key);
  return value ? value->get_if<T>() : nullptr;
}

// Stores the T under `key` in `result`. If the key is absent or holds another type, leaves
// `result` alone and returns false.
template <class T>
bool get_value(const dictionary_t& dictionary, name_t key, T& result) {
  const any_regular_t* value = find_value(dictionary, key);
  return value && value->cast(result);
}

// As get_value, but a value of another type throws bad_cast.
template <class T>
bool get_value_strictly(const dictionary_t& dictionary, name_t key, T& result) {
  const any_regular_t* value = find_value(dictionary, key);
  if (value) result = value->cast<T>();
  return value != nullptr;
}

// The T under `key`; `fallback` if the key is absent or holds another type.
template <class T>
T value_or(const dictionary_t& dictionary, name_t key, T fallback = {}) {
  get_value(dictionary, key, fallback);
  return fallback;
}

}  // namespace tamrel
