#pragma once

#include <qelvesklumo/library/property_model/detail/cell.hpp>
#include <qelvesklumo/library/property_model/detail/cell_index.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace tamrel::implementation {

// The cells of a sheet in order of declaration, and the ways to find them. Cells are never moved or
// removed. Any observer or hook may add some, so a walk that calls out goes by index.
class cell_store_t {
  using block_t = std::vector<cell_t>;  // Reserved once, and never filled beyond.

 public:
  using cell_list_t = std::vector<cell_t*>;

  // Visits the cells of each block in turn. Every block but the last is full, and none is empty.
  template <class Cell, class Block>
  class basic_iterator {
   public:
    using value_type = cell_t;
    using difference_type = std::ptrdiff_t;

    basic_iterator() noexcept = default;
    basic_iterator(Block* block, std::size_t offset) noexcept : block_m(block), offset_m(offset) {}

    Cell& operator*() const noexcept { return (*block_m)[offset_m]; }
    Cell* operator->() const noexcept { return &**this; }

    basic_iterator& operator++() noexcept {
      if (++offset_m == block_m->size()) {
        ++block_m;
        offset_m = 0;
      }
      return *this;
    }
    basic_iterator operator++(int) noexcept {
      basic_iterator old = *this;
      ++*this;
      return old;
    }

    friend bool operator==(const basic_iterator&, const basic_iterator&) = default;

   private:
    Block* block_m = nullptr;
    std::size_t offset_m = 0;
  };
  using iterator = basic_iterator<cell_t, block_t>;
  using const_iterator = basic_iterator<const cell_t, const block_t>;

  cell_store_t();

  // Gives `cell` the next index. Its name must be free, and an input half must be followed by its
  // output half. Throws std::out_of_range, storing nothing, for an input beyond a cell set's reach.
  cell_t& add(cell_t&& cell);

  // These answer null if there is no such cell. The name of an interface stands for its output
  // half, except to `find_input`.
  cell_t* find(name_t name) const noexcept { return name_index_m.find(name); }
  cell_t* find_input(name_t name) const;
  cell_t* find_output(name_t name) const;

  // The cells that an update calculates and reports, in the order in which it does so. The list is
  // a snapshot: cells added later are not in it.
  std::shared_ptr<const cell_list_t> outputs();

  const cell_list_t& invariants() const noexcept { return invariants_m; }

  // The cells that are calculated rather than given, in the order of their indexes.
  const cell_list_t& calculated() const noexcept { return calculated_m; }

  // The input halves on which the sheet's results depend. The results are the output cells or, in a
  // sheet that has none, the interface cells.
  cell_set_t contributing_to_results() const;
  access_specifier_t result_kind() const noexcept {
    return has_outputs_m ? access_specifier_t::output : access_specifier_t::interface_output;
  }

  std::size_t size() const noexcept { return size_m; }
  cell_t& operator[](std::size_t index) noexcept {
    // Block b holds the indexes from first_block_size * (2^b - 1) on.
    const std::size_t position = index + first_block_size;
    const std::size_t block = std::bit_width(position) - std::bit_width(first_block_size);
    return blocks_m[block][position - (first_block_size << block)];
  }
  iterator begin() noexcept { return {blocks_m.data(), 0}; }
  iterator end() noexcept { return {blocks_m.data() + blocks_m.size(), 0}; }
  const_iterator begin() const noexcept { return {blocks_m.data(), 0}; }
  const_iterator end() const noexcept { return {blocks_m.data() + blocks_m.size(), 0}; }

 private:
  // Each block is twice the size of the one before, so a sheet of a few hundred cells takes a
  // handful of allocations and wastes at most half of the last.
  static constexpr std::size_t first_block_size = 16;
  static_assert(std::has_single_bit(first_block_size));

  cell_t& store(cell_t&& cell);

  std::vector<block_t> blocks_m;
  std::size_t size_m = 0;
  cell_index_t name_index_m;
  dictionary_t output_order_m;  // Only the keys matter: observers hear outputs in their order.
  std::shared_ptr<const cell_list_t> outputs_m;  // Null when out of date.
  cell_list_t invariants_m;
  cell_list_t calculated_m;
  bool has_outputs_m = false;
};

}  // namespace tamrel::implementation
