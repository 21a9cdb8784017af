#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tamrel::implementation {
namespace {

// A sequence's lists hold all of its children's shared guides, one child after another; those of
// children in parallel overlap.
void count_gathered_guides(box_t& parent) {
  per_side_t<std::uint32_t> count = parent.guide_count_m;
  for (const box_t& child : parent.children_m) {
    for (const side_t side : {leading, trailing}) {
      const std::uint32_t shared = child.shared_guide_count_m[side];
      count[side] = parent.is_sequential_m ? count[side] + shared : std::max(count[side], shared);
    }
  }
  parent.guide_count_m = count;
}

std::size_t count_all_guides(const box_t& box) {
  return std::size_t{box.guide_count_m[leading]} + box.guide_count_m[trailing];
}

// Only one of a leaf's two lists has room.
void list_measured_guides(const box_t& leaf, slice_index_t slice) {
  const extents_t::slice_t& measured = leaf.node_m->attributes_m.extents_m.slice_m[slice];
  std::copy(measured.guide_set_m.begin(), measured.guide_set_m.end(), leaf.guide_lists_m);
  mirror_guides(leaf.guides(trailing), measured.length_m);
}

}  // namespace

bool prepare_guides(box_tree_t& tree) {
  std::size_t total = 0;
  for (box_t& box : reversed(tree.boxes_m)) {
    if (!box.is_leaf_m) count_gathered_guides(box);
    for (const side_t side : {leading, trailing}) {
      box.shared_guide_count_m[side] = box.shares_guides_m[side] ? box.guide_count_m[side] : 0;
    }
    total += count_all_guides(box);
  }

  const int* const store_before = tree.guide_store_m.data();
  const std::size_t total_before = tree.guide_store_m.size();
  tree.guide_store_m.assign(total, 0);
  int* unused = tree.guide_store_m.data();
  bool kept = total == total_before && unused == store_before;
  for (box_t& box : tree.boxes_m) {
    kept &= box.guide_lists_m == unused;
    box.guide_lists_m = unused;
    unused += count_all_guides(box);
    if (box.is_leaf_m && count_all_guides(box) != 0) list_measured_guides(box, tree.slice_m);
  }
  return kept;
}

}  // namespace tamrel::implementation
