#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

namespace tamrel::implementation {
namespace {

// A node that is anchored at neither edge keeps its guides as measured.
std::span<const int> final_guides(const box_t& box, slice_index_t slice) {
  if (box.is_anchored_at(leading)) return box.guides(leading);
  if (!box.is_anchored_at(trailing)) {
    const guide_set_t& measured = box.node_m->attributes_m.extents_m.slice_m[slice].guide_set_m;
    return {measured.data(), measured.size()};
  }
  mirror_guides(box.guides(trailing), box.length_m);
  return box.guides(trailing);
}

void store(const box_t& box, slice_index_t slice) {
  box.node_m->natural_length_m[slice] = box.natural_length_m;

  place_data_t::slice_t& placed = box.node_m->place_m.slice_m[slice];
  placed.length_m = box.length_m;
  placed.position_m = box.position_m;
  placed.overhang_m = box.overhang_m;

  // Lists are mostly of one guide or none, for which a loop is quicker than a block copy.
  placed.guide_set_m.clear();
  for (const int guide : final_guides(box, slice)) {
    placed.guide_set_m.push_back(guide);
  }
}

void move_children_into_outer_space(const box_t& parent) {
  for (box_t& child : parent.children_m) {
    child.position_m = saturate(distance_t{parent.position_m} + child.position_m);
  }
}

}  // namespace

void finish_slice(box_tree_t& tree, lumo_t::evaluate_options_t options) {
  for (const box_t* parent : tree.parents_m) {
    if (options != lumo_t::evaluate_relative || !parent->node_m->attributes_m.creates_container_m) {
      move_children_into_outer_space(*parent);
    }
  }
  for (const box_t& box : tree.boxes_m) {
    store(box, tree.slice_m);
  }
}

}  // namespace tamrel::implementation
