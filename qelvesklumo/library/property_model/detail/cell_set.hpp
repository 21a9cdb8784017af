#pragma once

#include <bitset>
#include <cstddef>
#include <stdexcept>

namespace tamrel::sheet_detail {

// A set of cell indexes. Its size is fixed, so tracking dependencies never allocates.
class cell_set_t {
 public:
  static constexpr std::size_t capacity = 1024;

  static void require_room_for(std::size_t index) {
    if (index >= capacity) throw std::out_of_range("bitset set argument out of range");
  }

  void insert(std::size_t index) {
    require_room_for(index);
    bits_m[index] = true;
  }

  bool contains(std::size_t index) const {
    if (index >= capacity) throw std::out_of_range("bitset test argument out of range");
    return bits_m[index];
  }

  bool empty() const noexcept { return bits_m.none(); }
  bool intersects(const cell_set_t& other) const noexcept { return !(*this & other).empty(); }

  cell_set_t& operator|=(const cell_set_t& other) noexcept {
    bits_m |= other.bits_m;
    return *this;
  }

  friend cell_set_t operator&(cell_set_t a, const cell_set_t& b) noexcept {
    a.bits_m &= b.bits_m;
    return a;
  }

  friend bool operator==(const cell_set_t&, const cell_set_t&) = default;

 private:
  std::bitset<capacity> bits_m;
};

}  // namespace tamrel::sheet_detail
