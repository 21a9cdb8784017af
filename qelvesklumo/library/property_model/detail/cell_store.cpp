#include <qelvesklumo/library/property_model/detail/cell_store.hpp>

#include <utility>

namespace tamrel::implementation {

using enum access_specifier_t;

cell_store_t::cell_store_t() {
  output_order_m.reserve(8);  // The order of the keys depends on the table's first size.
}

cell_t& cell_store_t::add(cell_t&& cell) {
  cell.index_m = size_m;
  cell.evaluated_m = cell.is_source();
  // A plain input stands in the sets of what reads it, so it must lie within their reach.
  if (cell.kind_m == input) cell_set_t::require_room_for(cell.index_m);
  if (cell.kind_m == interface_input) cell.contributing_m.insert(cell.index_m);

  cell_t& stored = store(std::move(cell));
  ++size_m;
  if (stored.kind_m != interface_input) name_index_m.insert(stored);
  if (stored.kind_m == invariant) invariants_m.push_back(&stored);
  if (!stored.is_source()) calculated_m.push_back(&stored);
  if (stored.kind_m == output) has_outputs_m = true;
  if (stored.is_output()) {
    output_order_m.insert({stored.name_m, {}});
    outputs_m.reset();
  }
  return stored;
}

// A block moves into the list with its buffer, so the cells in it stay where they are.
cell_t& cell_store_t::store(cell_t&& cell) {
  if (!blocks_m.empty() && blocks_m.back().size() != blocks_m.back().capacity()) {
    return blocks_m.back().emplace_back(std::move(cell));
  }
  block_t block;
  block.reserve(first_block_size << blocks_m.size());
  block.emplace_back(std::move(cell));
  return blocks_m.emplace_back(std::move(block)).back();
}

cell_t* cell_store_t::find_input(name_t name) const {
  cell_t* cell = find(name);
  return !cell || cell->kind_m == input ? cell : cell->interface_input_m;
}

cell_t* cell_store_t::find_output(name_t name) const {
  cell_t* cell = find(name);
  return cell && cell->is_output() ? cell : nullptr;
}

std::shared_ptr<const cell_store_t::cell_list_t> cell_store_t::outputs() {
  if (!outputs_m) {
    cell_list_t list;
    list.reserve(output_order_m.size());
    for (const auto& entry : output_order_m) {
      list.push_back(find(entry.first));
    }
    outputs_m = std::make_shared<const cell_list_t>(std::move(list));
  }
  return outputs_m;
}

cell_set_t cell_store_t::contributing_to_results() const {
  const access_specifier_t results = result_kind();
  cell_set_t inputs;
  for (const cell_t* cell : calculated_m) {
    if (cell->kind_m == results) inputs |= cell->contributing_m;
  }
  return inputs;
}

}  // namespace tamrel::implementation
