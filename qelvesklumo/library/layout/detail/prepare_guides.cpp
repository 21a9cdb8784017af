#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tamrel::implementation {
namespace {

// A sequence's lists hold all of its children's shared guides, one child after another; those of
// children in parallel overlap.
void count_gathered_guides(const container_t& parent) {
  per_side_t<std::uint32_t> count{};
  for (const box_t& child : parent.children_m) {
    for (const side_t side : {leading, trailing}) {
      const std::uint32_t shared = child.shared_guide_count_m[side];
      count[side] = parent.is_sequential_m ? count[side] + shared : std::max(count[side], shared);
    }
  }
  parent.box().guide_count_m = count;
}

std::size_t count_all_guides(const box_t& box) {
  return std::size_t{box.guide_count_m[leading]} + box.guide_count_m[trailing];
}

}  // namespace

bool prepare_guides(box_tree_t& tree) {
  // Children come after their parents, so counting from the end finds a container's children
  // counted. A container without visible children has only the lists that it was given.
  std::size_t total = 0;
  auto next_parent = tree.parents_m.rbegin();
  for (box_t& box : reversed(tree.boxes_m)) {
    const bool has_children = next_parent != tree.parents_m.rend() && next_parent->box_m == &box;
    if (has_children && !box.is_leaf_m) count_gathered_guides(*next_parent);
    if (has_children) ++next_parent;
    for (const side_t side : {leading, trailing}) {
      box.set_shared_guide_count(side, box.shares_guides(side) ? box.guide_count_m[side] : 0);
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
    if (box.is_leaf_m && count_all_guides(box) != 0) {
      list_measured_guides(box, box.node_m->attributes_m.extents_m.slice_m[tree.slice_m]);
    }
  }
  tree.fresh_guide_store_m.assign(tree.guide_store_m.begin(), tree.guide_store_m.end());
  return kept;
}

}  // namespace tamrel::implementation
