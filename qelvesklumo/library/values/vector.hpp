/*
 * Implements a growable array whose only member is a pointer to one block: a header with the
 * allocator and the end pointers, then the elements. A null pointer stands for an empty vector
 * with the default allocator, so the accessors test for it first. Growth builds a larger vector,
 * moves the elements over and swaps the blocks; the old block goes with the temporary. Insertion
 * appends at the end and rotates the new elements into place.
 */
#pragma once

// Sequences one pointer wide, as values: a thread may use its own copies freely. Exhausting memory
// throws std::bad_alloc.

#include <qelvesklumo/library/values/capture_allocator.hpp>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

namespace tamrel {
inline namespace version_1 {

// A sequence that is one pointer wide, so that it fits into a value. Moving a `T` must not throw.
// An argument may refer to an element of the vector itself.
template <class T>
class vector {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  constexpr vector() noexcept = default;
  // An allocator other than the default gets a block with one slot even though the vector is
  // empty, because the header is where it is kept.
  explicit vector(capture_allocator allocator) : vector(allocator, 0) {}
  vector(std::initializer_list<T> elements) : vector(elements.begin(), elements.end()) {}

  template <class Iterator>
    requires requires { typename std::iterator_traits<Iterator>::iterator_category; }
  vector(Iterator first, Iterator last, capture_allocator allocator = {})
      : vector(allocator, static_cast<size_type>(std::distance(first, last))) {
    // The delegated constructor has completed by now, so if copying an element throws, the
    // destructor still frees the block.
    append_in_place(first, last);
  }

  vector(const vector& other) : vector(other.begin(), other.end(), other.get_allocator()) {}
  vector(vector&& other) noexcept : header_m(std::exchange(other.header_m, nullptr)) {}

  // The parameter is already a copy or a moved value, so self-assignment works, and the old
  // elements are destroyed with it. The allocator comes along with the block.
  vector& operator=(vector other) noexcept {
    swap(other);
    return *this;
  }

  ~vector() {
    if (!header_m) return;
    clear();
    header_m->allocator_m.deallocate(header_m);
  }

  capture_allocator get_allocator() const noexcept {
    return header_m ? header_m->allocator_m : capture_allocator();
  }

  T* begin() noexcept { return header_m ? storage() : nullptr; }
  const T* begin() const noexcept { return header_m ? storage() : nullptr; }
  T* end() noexcept { return header_m ? header_m->finish_m : nullptr; }
  const T* end() const noexcept { return header_m ? header_m->finish_m : nullptr; }
  T* data() noexcept { return begin(); }
  const T* data() const noexcept { return begin(); }

  bool empty() const noexcept { return begin() == end(); }
  size_type size() const noexcept { return static_cast<size_type>(end() - begin()); }
  size_type capacity() const noexcept {
    return header_m ? static_cast<size_type>(header_m->end_of_storage_m - storage()) : 0;
  }

  // Like front() and back(), this reads the block unchecked: the vector must not be empty and the
  // index must be below size().
  T& operator[](size_type index) noexcept { return storage()[index]; }
  const T& operator[](size_type index) const noexcept { return storage()[index]; }
  T& front() noexcept { return *storage(); }
  const T& front() const noexcept { return *storage(); }
  T& back() noexcept { return header_m->finish_m[-1]; }
  const T& back() const noexcept { return header_m->finish_m[-1]; }

  // Allocates exactly `count` slots, unless there are that many already.
  void reserve(size_type count) {
    if (count <= capacity()) return;
    // Allocation comes before any element moves, so if it throws, this vector is unchanged.
    vector larger(get_allocator(), count);
    larger.append_in_place(std::move_iterator(begin()), std::move_iterator(end()));
    swap(larger);
  }

  // Taking the element by value keeps an argument that refers into this vector valid when
  // reserve() replaces the block.
  void push_back(T element) {
    if (!header_m || header_m->finish_m == header_m->end_of_storage_m) {
      // Doubling gives capacities 1, 2, 4, 8 when starting from nothing.
      reserve(std::max<size_type>(2 * capacity(), 1));
    }
    ::new (header_m->finish_m) T(std::move(element));
    ++header_m->finish_m;
  }

  template <class... Arguments>
  T& emplace_back(Arguments&&... arguments) {
    push_back(T(std::forward<Arguments>(arguments)...));
    return back();
  }

  void pop_back() noexcept { (--header_m->finish_m)->~T(); }

  T* insert(const T* position, T element) {
    return insert(position, std::move_iterator(&element), std::move_iterator(&element + 1));
  }

  T* insert(const T* position, size_type count, const T& element) {
    // All copies are made before this vector changes, so `element` may be one of its own and a
    // throwing copy leaves it untouched.
    vector copies(capture_allocator(), count);
    while (copies.size() != count) {
      copies.push_back(element);
    }
    return insert(position, std::move_iterator(copies.begin()), std::move_iterator(copies.end()));
  }

  // If copying an element throws, the vector keeps the elements that it had.
  template <class Iterator>
    requires requires { typename std::iterator_traits<Iterator>::iterator_category; }
  T* insert(const T* position, Iterator first, Iterator last) {
    // Kept as an index because reserve() may replace the block and leave `position` dangling.
    const std::ptrdiff_t index = position - begin();
    const size_type old_size = size();
    // The range is measured here and then read again, so single-pass input iterators will not do.
    const size_type new_size = old_size + static_cast<size_type>(std::distance(first, last));
    if (new_size <= capacity()) {
      append_in_place(first, last);
    } else {
      vector added(first, last);  // The range may lie in the block that is about to go.
      // With 5 elements in 5 slots, adding 2 reserves max(7, 10) = 10 slots.
      reserve(std::max(new_size, 2 * old_size));
      append_in_place(std::move_iterator(added.begin()), std::move_iterator(added.end()));
    }
    // Inserting x at index 1 of a b c first gives a b c x; the rotation turns that into a x b c.
    std::rotate(begin() + index, begin() + old_size, end());
    return begin() + index;
  }

  T* erase(const T* position) noexcept { return erase(position, position + 1); }

  T* erase(const T* first, const T* last) noexcept {
    // Computes a mutable pointer from the const one without a cast.
    T* const gap = begin() + (first - begin());
    // Erasing b from a b c d moves c and d down one slot, and truncate() destroys the leftover
    // last slot. An empty range is skipped, as every later element would otherwise be
    // move-assigned to itself.
    if (first != last) truncate(std::move(gap + (last - first), end(), gap));
    return gap;
  }

  void clear() noexcept { truncate(begin()); }
  void swap(vector& other) noexcept { std::swap(header_m, other.header_m); }
  friend void swap(vector& a, vector& b) noexcept { a.swap(b); }

  friend bool operator==(const vector& a, const vector& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  // The elements follow the header in the same block.
  struct header_t {
    capture_allocator allocator_m;
    // One past the last element; the slots from here to end_of_storage_m are raw memory.
    T* finish_m = nullptr;
    T* end_of_storage_m = nullptr;
  };

  // Only the default allocator can be remembered without a block.
  vector(capture_allocator allocator, size_type count) {
    // The elements start right after the header, so its alignment must suffice for them.
    static_assert(alignof(T) <= alignof(header_t));
    if (count == 0 && allocator == capture_allocator()) return;
    // Keeps the byte count below from wrapping and pointer differences within std::ptrdiff_t.
    if (count > std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T)) throw std::bad_alloc();
    count = std::max<size_type>(count, 1);
    header_m = ::new (allocator.allocate(sizeof(header_t) + count * sizeof(T))) header_t{allocator};
    header_m->finish_m = storage();
    header_m->end_of_storage_m = storage() + count;
  }

  T* storage() const noexcept { return reinterpret_cast<T*>(header_m + 1); }

  template <class Iterator>
  void append_in_place(Iterator first, Iterator last) {
    // finish_m advances only after the whole range is copied. If a copy throws, uninitialized_copy
    // destroys what it built and the size is unchanged. The caller must have made enough room.
    if (header_m) header_m->finish_m = std::uninitialized_copy(first, last, header_m->finish_m);
  }

  // Destroys the elements from `new_end` on but keeps the block, so the capacity stays.
  void truncate(T* new_end) noexcept {
    if (!header_m) return;
    for (T* surplus = new_end; surplus != header_m->finish_m; ++surplus) {
      surplus->~T();
    }
    header_m->finish_m = new_end;
  }

  header_t* header_m = nullptr;
};

}  // namespace version_1
}  // namespace tamrel
