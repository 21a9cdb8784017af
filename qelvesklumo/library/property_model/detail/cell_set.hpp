#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace tamrel::implementation {

// A set of cell indexes. Its size is fixed, so tracking dependencies never allocates. Every read of
// a cell unites sets that are mostly empty or hold only low indexes, so unlike std::bitset it
// touches no word beyond its highest member.
class cell_set_t {
 public:
  static constexpr std::size_t capacity = 1024;

  static void require_room_for(std::size_t index) {
    if (index >= capacity) throw std::out_of_range("bitset set argument out of range");
  }

  cell_set_t() noexcept {}
  cell_set_t(const cell_set_t& other) noexcept { copy(other); }

  cell_set_t& operator=(const cell_set_t& other) noexcept {
    if (this != &other) copy(other);
    return *this;
  }

  void insert(std::size_t index) {
    require_room_for(index);
    while (used_m <= index / word_bits) {
      words_m[used_m++] = 0;
    }
    words_m[index / word_bits] |= bit_of(index);
  }

  bool contains(std::size_t index) const {
    if (index >= capacity) throw std::out_of_range("bitset test argument out of range");
    return (word(index / word_bits) & bit_of(index)) != 0;
  }

  bool empty() const noexcept { return used_m == 0; }

  bool intersects(const cell_set_t& other) const noexcept {
    for (std::size_t i = 0, count = std::min(used_m, other.used_m); i != count; ++i) {
      if ((words_m[i] & other.words_m[i]) != 0) return true;
    }
    return false;
  }

  cell_set_t& operator|=(const cell_set_t& other) noexcept {
    if (other.used_m == 0) return *this;
    if (used_m == 0) {
      copy(other);
      return *this;
    }
    for (std::size_t i = 0, count = other.used_m; i != count; ++i) {
      words_m[i] = word(i) | other.words_m[i];
    }
    used_m = std::max(used_m, other.used_m);
    return *this;
  }

  friend cell_set_t operator&(const cell_set_t& a, const cell_set_t& b) noexcept {
    cell_set_t both;
    both.used_m = std::min(a.used_m, b.used_m);
    for (std::size_t i = 0; i != both.used_m; ++i) {
      both.words_m[i] = a.words_m[i] & b.words_m[i];
    }
    while (both.used_m != 0 && both.words_m[both.used_m - 1] == 0) {
      --both.used_m;
    }
    return both;
  }

  friend bool operator==(const cell_set_t& a, const cell_set_t& b) noexcept {
    return a.used_m == b.used_m && std::equal(a.words_m, a.words_m + a.used_m, b.words_m);
  }

 private:
  static constexpr std::size_t word_bits = 64;

  static std::uint64_t bit_of(std::size_t index) noexcept {
    return std::uint64_t{1} << index % word_bits;
  }

  std::uint64_t word(std::size_t i) const noexcept { return i < used_m ? words_m[i] : 0; }

  // Most sets are empty or lie within one word, for which a call to copy memory costs more.
  void copy(const cell_set_t& other) noexcept {
    used_m = other.used_m;
    if (used_m == 1) {
      words_m[0] = other.words_m[0];
    } else {
      std::copy_n(other.words_m, used_m, words_m);
    }
  }

  std::size_t used_m = 0;                       // The words up to the last that is not zero.
  std::uint64_t words_m[capacity / word_bits];  // Those beyond are not initialized.
};

}  // namespace tamrel::implementation
