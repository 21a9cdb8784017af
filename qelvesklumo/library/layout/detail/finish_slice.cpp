#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tamrel::implementation {
namespace {

// The storing of one box is inline in each sweep that stores.

// A node that is anchored at neither edge keeps its guides as measured.
[[gnu::always_inline]] inline std::span<const int> final_guides(const box_t& box,
                                                                slice_index_t slice) {
  if (box.is_anchored_at(leading)) return box.guides(leading);
  if (!box.is_anchored_at(trailing)) {
    const guide_set_t& measured = box.node_m->attributes_m.extents_m.slice_m[slice].guide_set_m;
    return {measured.data(), measured.size()};
  }
  mirror_guides(box.guides(trailing), box.length_m);
  return box.guides(trailing);
}

[[gnu::always_inline]] inline void store_guides(const box_t& box, place_data_t::slice_t& placed,
                                                slice_index_t slice) {
  // Mostly the list is as it was, and is left alone. Lists are mostly of one guide or none, for
  // which a loop is quicker than a block copy.
  const std::span<const int> guides = final_guides(box, slice);
  if (guides.size() == placed.guide_set_m.size()) {
    const int* const kept = placed.guide_set_m.data();
    std::size_t same = 0;
    while (same != guides.size() && kept[same] == guides[same])
      ++same;
    if (same == guides.size()) return;
  }
  placed.guide_set_m.clear();
  for (const int guide : guides) {
    placed.guide_set_m.push_back(guide);
  }
}

// Reads the box before it writes the node, whose numbers the compiler could not otherwise tell
// apart from the box's.
[[gnu::always_inline]] inline void store(const box_t& box, slice_index_t slice,
                                         bool guides_are_stored) {
  const int natural = box.natural_length_m;
  const int length = box.length_m;
  const int position = box.position_m;
  const side_pair_t overhang = box.overhang_m;

  view_proxy_t& node = *box.node_m;
  node.natural_length_m[slice] = natural;
  place_data_t::slice_t& placed = node.place_m.slice_m[slice];
  placed.length_m = length;
  placed.position_m = position;
  placed.overhang_m = overhang;
  if (!guides_are_stored || box.restores_guides_m) store_guides(box, placed, slice);
}

bool moves_children(const container_t& parent, bool is_relative) {
  return !(is_relative && parent.creates_container_m);
}

// Parents first, so that a parent is in outer space by the time that its children move by it.
void move_into_outer_space(const box_tree_t& tree, bool is_relative) {
  for (const container_t& parent : tree.parents_m) {
    if (!moves_children(parent, is_relative)) continue;
    const distance_t position = parent.box().position_m;
    for (box_t& child : parent.children_m) {
      child.position_m = saturate(position + child.position_m);
    }
  }
}

// Stores `boxes`, which lie apart from their nodes, mostly out of the cache: asks ahead for those
// that come next.
void store_all(std::span<const box_t> boxes, slice_index_t slice, bool guides_are_stored) {
  for (std::size_t i = 0; i != boxes.size(); ++i) {
    if (i + prefetch_distance < boxes.size()) {
      __builtin_prefetch(&boxes[i + prefetch_distance].node_m->place_m.slice_m[slice], 1);
    }
    store(boxes[i], slice, guides_are_stored);
  }
}

// For a tree that stores places and overhangs as it lays them out and covers them: the nodes hold
// the rest but for the roots and the guides of the boxes that restore theirs. A box that restores
// its guides in a parent that was kept comes out as its node holds it.
void store_rest(const box_tree_t& tree) {
  const slice_index_t slice = tree.slice_m;
  const std::span<const box_t> boxes = tree.boxes_m;
  const std::size_t root_count = tree.root_count();
  store_all(boxes.first(root_count), slice, true);
  // The roots' are stored with them. Mirroring a box's guides again would undo it.
  for (const std::uint32_t index : tree.guide_restorers_m) {
    if (index < root_count) continue;
    const box_t& box = boxes[index];
    store_guides(box, box.node_m->place_m.slice_m[slice], slice);
  }
}

}  // namespace

void finish_slice(box_tree_t& tree, lumo_t::evaluate_options_t options) {
  const bool is_relative = options == lumo_t::evaluate_relative;
  const bool moves = !is_relative || tree.has_virtual_parent_m;
  if (moves) move_into_outer_space(tree, is_relative);

  const slice_index_t slice = tree.slice_m;
  const bool guides_are_stored = tree.nodes_hold_guides_m;
  const std::span<const box_t> boxes = tree.boxes_m;
  if (tree.stores_places_as_laid_out()) {
    store_rest(tree);
  } else if (!tree.nodes_hold_laid_out_children_m) {
    store_all(boxes, slice, guides_are_stored);
  } else {
    // The children that layout() kept are in their nodes already. Those of the parents in turn are
    // the boxes after the roots, in order, so a run of boxes goes from one kept parent's children
    // to the next.
    const box_t* run = boxes.data();
    const box_t* end = run + tree.root_count();
    for (const container_t& parent : tree.parents_m) {
      const std::span<box_t> children = parent.children_m;
      if (parent.kept_children_m) {
        // Kept parents mostly follow one another, with nothing to store between their children.
        if (run != end) store_all({run, end}, slice, guides_are_stored);
        run = end = children.data() + children.size();
      } else {
        end = children.data() + children.size();
      }
    }
    store_all({run, end}, slice, guides_are_stored);
  }
  tree.nodes_hold_guides_m = true;
  tree.holds_laid_out_children_m = !moves;
}

}  // namespace tamrel::implementation
