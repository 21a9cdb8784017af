#pragma once

#include <qelvesklumo/library/property_model/detail/cell.hpp>
#include <qelvesklumo/library/values/name.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tamrel::implementation {

// Cells by name, in one block: an open-addressed table, at most half full, that probes linearly
// and compares a name only where the full hash matches.
class cell_index_t {
 public:
  cell_t* find(name_t name) const noexcept {
    if (entries_m.empty()) return nullptr;
    const std::size_t hash = hash_value(name);
    for (std::size_t at = home(hash);; at = (at + 1) & (entries_m.size() - 1)) {
      const entry_t& entry = entries_m[at];
      if (!entry.cell_m) return nullptr;
      if (entry.hash_m == hash && entry.cell_m->name_m == name) return entry.cell_m;
    }
  }

  // The cell's name must not be in the index yet.
  void insert(cell_t& cell) {
    if (2 * (size_m + 1) > entries_m.size()) {
      rehash(std::max(first_capacity, 2 * entries_m.size()));
    }
    place({hash_value(cell.name_m), &cell});
    ++size_m;
  }

 private:
  struct entry_t {
    std::size_t hash_m = 0;
    cell_t* cell_m = nullptr;  // Null where the entry is free.
  };

  static constexpr std::size_t first_capacity = 16;

  // Spreads the low bits of a name's hash, which differ little between similar names, over the
  // table.
  std::size_t home(std::size_t hash) const noexcept {
    constexpr std::uint64_t golden = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>((std::uint64_t{hash} * golden) >> shift_m);
  }

  void place(entry_t entry) noexcept {
    std::size_t at = home(entry.hash_m);
    while (entries_m[at].cell_m) {
      at = (at + 1) & (entries_m.size() - 1);
    }
    entries_m[at] = entry;
  }

  void rehash(std::size_t capacity) {
    std::vector<entry_t> old = std::exchange(entries_m, std::vector<entry_t>(capacity));
    shift_m = 64 - std::countr_zero(capacity);
    for (const entry_t& entry : old) {
      if (entry.cell_m) place(entry);
    }
  }

  std::vector<entry_t> entries_m;  // A power of two of them, or none.
  std::size_t size_m = 0;
  int shift_m = 64;
};

}  // namespace tamrel::implementation
