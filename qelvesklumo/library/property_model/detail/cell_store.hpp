#pragma once

#include <qelvesklumo/library/property_model/detail/cell.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tamrel::implementation {

// The cells of a sheet in order of declaration, and the ways to find them. Cells are never moved or
// removed. Any observer or hook may add some, so a walk that calls out goes by index.
class cell_store_t {
 public:
  using cell_list_t = std::vector<cell_t*>;

  cell_store_t();

  // Gives `cell` the next index. Its name must be free, and an input half must be followed by its
  // output half. Throws std::out_of_range, storing nothing, for an input beyond a cell set's reach.
  cell_t& add(cell_t cell);

  // These answer null if there is no such cell. The name of an interface stands for its output
  // half, except to `find_input`.
  cell_t* find(name_t name) const {
    const auto found = name_index_m.find(name);
    return found == name_index_m.end() ? nullptr : found->second;
  }
  cell_t* find_input(name_t name) const;
  cell_t* find_output(name_t name) const;

  // The cells that an update calculates and reports, in the order in which it does so. The list is
  // a snapshot: cells added later are not in it.
  std::shared_ptr<const cell_list_t> outputs();

  const cell_list_t& invariants() const noexcept { return invariants_m; }

  // The input halves on which the sheet's results depend. The results are the output cells or, in a
  // sheet that has none, the interface cells.
  cell_set_t contributing_to_results() const;

  std::size_t size() const noexcept { return size_m; }
  cell_t& operator[](std::size_t index) { return cells_m[index]; }
  auto begin() noexcept { return cells_m.begin(); }
  auto end() noexcept { return cells_m.end(); }
  auto begin() const noexcept { return cells_m.begin(); }
  auto end() const noexcept { return cells_m.end(); }

 private:
  std::deque<cell_t> cells_m;
  std::size_t size_m = 0;  // Every read of a cell asks, and a deque is slow to tell.
  std::unordered_map<name_t, cell_t*> name_index_m;
  dictionary_t output_order_m;  // Only the keys matter: observers hear outputs in their order.
  std::shared_ptr<const cell_list_t> outputs_m;  // Null when out of date.
  cell_list_t invariants_m;
  bool has_outputs_m = false;
};

}  // namespace tamrel::implementation
