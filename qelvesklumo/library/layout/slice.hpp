/*
 * Holds the types for geometry on one axis, above all a small vector of ints. The vector keeps up
 * to two numbers inside itself and goes to the heap when it needs room for a third. Whatever adds
 * guides makes room first through reserve() or grow(), which may move the storage and so
 * invalidates pointers and iterators. Removing guides keeps the storage for later use.
 */
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tamrel {

// Geometry is kept, and solved, one axis at a time. All numbers are the toolkit's pixels.
enum slice_index_t : std::size_t { horizontal_slice, vertical_slice };

// Indexed by slice_index_t, which converts to an array index without a cast because it is
// unscoped.
template <class T>
using per_slice_t = std::array<T, 2>;

// `first` is the leading side (left or top), `second` the trailing side (right or bottom).
using side_pair_t = std::pair<int, int>;

// Label guides in the horizontal slice, baselines in the vertical one. A placeable mostly has one
// or none; up to two are kept without allocating. It takes no more room than a pointer and two
// counts, so that a node's measurements and place lie on few cache lines.
class guide_set_t {
 public:
  using value_type = int;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using reference = int&;
  using const_reference = const int&;
  using pointer = int*;
  using const_pointer = const int*;
  using iterator = int*;
  using const_iterator = const int*;

  guide_set_t() noexcept {}
  guide_set_t(std::initializer_list<int> guides) { append(guides.begin(), guides.size()); }
  template <std::input_iterator Iterator>
  guide_set_t(Iterator first, Iterator last) {
    // An input iterator may allow only a single pass, so the guides cannot be counted beforehand
    // to reserve room.
    for (; first != last; ++first)
      push_back(*first);
  }
  guide_set_t(const guide_set_t& other) { append(other.data(), other.size()); }
  // The guides of a local set are copied, so pointers into `other` do not follow them as they
  // would with a heap block.
  guide_set_t(guide_set_t&& other) noexcept { take(other); }
  ~guide_set_t() { release(); }

  guide_set_t& operator=(const guide_set_t& other) {
    if (this != &other) {
      // Making room comes before clearing: if the allocation throws, the old guides are still
      // there.
      reserve(other.size());
      clear();
      append(other.data(), other.size());
    }
    return *this;
  }
  guide_set_t& operator=(guide_set_t&& other) noexcept {
    if (this != &other) {
      // take() overwrites the heap pointer, so a block that this set owns must be freed first.
      release();
      take(other);
    }
    return *this;
  }
  guide_set_t& operator=(std::initializer_list<int> guides) {
    reserve(guides.size());
    clear();
    append(guides.begin(), guides.size());
    return *this;
  }

  size_type size() const noexcept { return size_m; }
  bool empty() const noexcept { return size_m == 0; }
  size_type capacity() const noexcept { return capacity_m; }

  int* data() noexcept { return is_local() ? local_m : heap_m; }
  const int* data() const noexcept { return is_local() ? local_m : heap_m; }
  iterator begin() noexcept { return data(); }
  iterator end() noexcept { return data() + size_m; }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size_m; }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }

  int& operator[](size_type index) noexcept { return data()[index]; }
  const int& operator[](size_type index) const noexcept { return data()[index]; }
  int& front() noexcept { return data()[0]; }
  const int& front() const noexcept { return data()[0]; }
  // The set must not be empty, here and in pop_back(): the count is unsigned and would wrap below
  // 0.
  int& back() noexcept { return data()[size_m - 1]; }
  const int& back() const noexcept { return data()[size_m - 1]; }

  int& at(size_type index) {
    if (index >= size_m) throw std::out_of_range("guide_set_t: no guide at that index.");
    return data()[index];
  }
  const int& at(size_type index) const {
    if (index >= size_m) throw std::out_of_range("guide_set_t: no guide at that index.");
    return data()[index];
  }

  void clear() noexcept { size_m = 0; }
  void push_back(int guide) {
    // `guide` is a copy, so a set can push one of its own elements even when growing frees the old
    // storage.
    if (size_m == capacity_m) [[unlikely]]
      grow(size_type{size_m} + 1);
    data()[size_m++] = guide;
  }
  int& emplace_back(int guide) {
    push_back(guide);
    return back();
  }
  void pop_back() noexcept { --size_m; }

  void reserve(size_type count) {
    if (count > capacity_m) grow(count);
  }
  void resize(size_type count, int value = 0) {
    reserve(count);
    // Only the added places are filled: {5} resized to 3 becomes {5, 0, 0}. Shrinking just lowers
    // the count.
    if (count > size_m) std::fill(end(), data() + count, value);
    size_m = static_cast<std::uint32_t>(count);
  }
  void assign(size_type count, int value) {
    // With the old guides gone, resize() writes `value` to all `count` places rather than just to
    // those beyond the old size.
    clear();
    resize(count, value);
  }
  void assign(std::initializer_list<int> guides) { *this = guides; }
  template <std::input_iterator Iterator>
  void assign(Iterator first, Iterator last) {
    *this = guide_set_t(first, last);
  }
  iterator insert(const_iterator position, size_type count, int value) {
    // The index outlives a change of storage in reserve(), which `position` does not.
    const auto index = static_cast<size_type>(position - begin());
    reserve(size_type{size_m} + count);
    int* const at = data() + index;
    // Copying from the back keeps guides from being overwritten before they are moved. Inserting
    // one 9 at index 1 of {4, 7} first gives {4, 7, 7}, then {4, 9, 7}.
    std::move_backward(at, end(), end() + count);
    std::fill(at, at + count, value);
    size_m += static_cast<std::uint32_t>(count);
    return at;
  }
  iterator insert(const_iterator position, int value) { return insert(position, 1, value); }
  template <std::input_iterator Iterator>
  iterator insert(const_iterator position, Iterator first, Iterator last) {
    const auto index = static_cast<size_type>(position - begin());
    // The copy allows single-pass iterators and a range that lies in this very set, since both are
    // read before anything here moves.
    const guide_set_t guides(first, last);
    insert(begin() + index, guides.size(), 0);
    // The zeros just inserted only open the gap. begin() is asked again because the insertion may
    // have changed the storage.
    std::copy(guides.begin(), guides.end(), begin() + index);
    return begin() + index;
  }
  iterator erase(const_iterator first, const_iterator last) noexcept {
    int* const to = begin() + (first - begin());
    // Closes the gap from the front: erasing the first of {4, 7, 9} moves 7 and 9 down, and the
    // result points to the 7.
    std::move(to + (last - first), end(), to);
    size_m -= static_cast<std::uint32_t>(last - first);
    return to;
  }
  iterator erase(const_iterator position) noexcept { return erase(position, position + 1); }

  // The qualified call picks the standard swap, made of three moves. An unqualified one could find
  // the friend below, which calls this function again.
  void swap(guide_set_t& other) noexcept { std::swap(*this, other); }
  friend void swap(guide_set_t& a, guide_set_t& b) noexcept { a.swap(b); }

  // Sets are mostly of a guide or two, for which a loop is quicker than a call.
  friend bool operator==(const guide_set_t& a, const guide_set_t& b) noexcept {
    if (a.size_m != b.size_m) return false;
    const int* const these = a.data();
    const int* const those = b.data();
    for (std::uint32_t i = 0; i != a.size_m; ++i) {
      if (these[i] != those[i]) return false;
    }
    return true;
  }
  friend std::strong_ordering operator<=>(const guide_set_t& a, const guide_set_t& b) noexcept {
    // Compares as words are in a dictionary: {3} comes before {3, 1}, and that before {4}.
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  static constexpr std::uint32_t local_capacity = 2;

  // Holds because grow() is only called for more than the present capacity and at least doubles
  // it, so a heap block has room for 4 or more and cannot be mistaken for local storage.
  bool is_local() const noexcept { return capacity_m == local_capacity; }

  // Makes room for at least `count` guides, and no fewer than twice as many as there was.
  [[gnu::noinline]] void grow(size_type count) {
    if (count > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("guide_set_t: too many guides.");
    }
    // Going from 2 to 3 guides gives room for 4, and from 4 to 5 room for 8, so repeated
    // push_back() calls seldom allocate. The limit keeps the capacity within its 32-bit field.
    const size_type capacity =
        std::min<size_type>(std::max<size_type>(count, size_type{capacity_m} * 2),
                            std::numeric_limits<std::uint32_t>::max());
    // Nothing has changed yet if this throws. The old block is freed only after its guides are
    // copied, and the union is overwritten last, because begin() and release() still read it.
    int* const heap = new int[capacity];
    std::copy(begin(), end(), heap);
    release();
    heap_m = heap;
    capacity_m = static_cast<std::uint32_t>(capacity);
  }

  // `guides` must not point into this set, as reserve() may free what it points to. The sum is
  // formed as size_type and grow() rejects one that does not fit 32 bits.
  void append(const int* guides, size_type count) {
    reserve(size_type{size_m} + count);
    int* const to = end();
    for (size_type i = 0; i != count; ++i) {
      to[i] = guides[i];
    }
    size_m += static_cast<std::uint32_t>(count);
  }

  // Leaves `other` empty, with no storage of its own.
  void take(guide_set_t& other) noexcept {
    size_m = other.size_m;
    capacity_m = other.capacity_m;
    if (other.is_local()) {
      local_m[0] = other.local_m[0];
      local_m[1] = other.local_m[1];
    } else {
      heap_m = other.heap_m;
    }
    other.size_m = 0;
    // From here on `other` counts as local, so its destructor does not free the block that this
    // set now owns.
    other.capacity_m = local_capacity;
  }

  // Leaves the fields as they were, with a dangling pointer if there was a block. The caller must
  // set them anew or be the destructor.
  void release() noexcept {
    if (!is_local()) delete[] heap_m;
  }

  std::uint32_t size_m = 0;
  std::uint32_t capacity_m = local_capacity;
  // `capacity_m` alone tells which member is in use, so it must change together with the union.
  union {
    int local_m[local_capacity] = {};
    int* heap_m;
  };
};

// Two 32-bit counts and eight bytes of union. A local capacity of 3 would already break this.
static_assert(sizeof(guide_set_t) == 16);

}  // namespace tamrel
