#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstddef>
#include <span>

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

void store(const box_t& box, slice_index_t slice, bool guides_are_stored) {
  view_proxy_t& node = *box.node_m;
  node.natural_length_m[slice] = box.natural_length_m;

  place_data_t::slice_t& placed = node.place_m.slice_m[slice];
  placed.length_m = box.length_m;
  placed.position_m = box.position_m;
  placed.overhang_m = box.overhang_m;

  if (guides_are_stored && !box.restores_guides_m) return;

  // Mostly the list is as it was, and is left alone. Lists are mostly of one guide or none, for
  // which a loop is quicker than a block copy.
  const std::span<const int> guides = final_guides(box, slice);
  if (std::ranges::equal(guides, placed.guide_set_m)) return;
  placed.guide_set_m.clear();
  for (const int guide : guides) {
    placed.guide_set_m.push_back(guide);
  }
}

void move_children_into_outer_space(const box_t& parent) {
  for (box_t& child : parent.children_m) {
    child.position_m = saturate(distance_t{parent.position_m} + child.position_m);
  }
}

// How many boxes ahead a sweep that writes to the nodes asks for theirs.
constexpr std::size_t prefetch_distance = 8;

}  // namespace

// One sweep, parents first: a box is in outer space by the time that it is stored, and so is the
// parent that its children move by.
void finish_slice(box_tree_t& tree, lumo_t::evaluate_options_t options) {
  const bool is_relative = options == lumo_t::evaluate_relative;
  const std::span<const box_t> boxes = tree.boxes_m;
  for (std::size_t i = 0; i != boxes.size(); ++i) {
    // The nodes lie apart, and mostly out of the cache: ask ahead for those that come next.
    if (i + prefetch_distance < boxes.size()) {
      __builtin_prefetch(&boxes[i + prefetch_distance].node_m->place_m.slice_m[tree.slice_m], 1);
    }
    const box_t& box = boxes[i];
    if (!box.children_m.empty() && !(is_relative && box.creates_container_m)) {
      move_children_into_outer_space(box);
    }
    store(box, tree.slice_m, tree.nodes_hold_guides_m);
  }
  tree.nodes_hold_guides_m = true;
}

}  // namespace tamrel::implementation
