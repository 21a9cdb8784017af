#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstdint>

namespace tamrel::implementation {
namespace {

// Heights are measured anew in each layout. Widths go on from where the last one left them.
void load_frame(box_t& box, const view_proxy_t& node, slice_index_t slice) {
  const extents_t::slice_t& measured = node.attributes_m.extents_m.slice_m[slice];
  const place_data_t::slice_t& placed = node.place_m.slice_m[slice];
  const bool is_fresh = slice == vertical_slice;
  box.length_m = is_fresh ? measured.length_m : placed.length_m;
  box.position_m = placed.position_m;
  box.overhang_m =
      is_fresh || node.visible_child_count_m == 0 ? measured.overhang_m : placed.overhang_m;
}

// What a box takes from its node's measurements, and from the lengths that the last layout found.
// A root aligns no guides.
void load_measurements(box_t& box, const view_proxy_t& node, bool is_root, slice_index_t slice) {
  const layout_attributes_t& attributes = node.attributes_m;
  const layout_attributes_t::slice_t& request = attributes.slice_m[slice];
  const extents_t::slice_t& measured = attributes.extents_m.slice_m[slice];

  box.inset_m = {distance_t{request.margin_m.first} + measured.border_m.first,
                 distance_t{request.margin_m.second} + measured.border_m.second};
  box.border_m = measured.border_m;
  // As for the frame: natural heights as measured, natural widths as the last layout found them.
  box.natural_length_m = slice == vertical_slice ? measured.length_m : node.natural_length_m[slice];
  load_frame(box, node, slice);

  // A leaf's lists are for its own guides, not its children's. A container's are counted later.
  for (const side_t side : {leading, trailing}) {
    const bool is_anchored = !is_root && box.is_anchored_at(side);
    box.guide_count_m[side] = box.is_leaf_m && is_anchored ? measured.guide_set_m.size() : 0;
  }
}

// `parent` is null for a root.
void load(box_t& box, view_proxy_t& node, const box_t* parent, slice_index_t slice) {
  const layout_attributes_t& attributes = node.attributes_m;
  const layout_attributes_t::slice_t& request = attributes.slice_m[slice];

  box.node_m = &node;
  box.children_m = {};
  box.sharers_m = box.trailing_run_m = 0;
  box.alignment_m = parent && request.alignment_m == align_inherit
                        ? parent->node_m->attributes_m.slice_m[slice].child_alignment_m
                        : request.alignment_m;
  box.is_leaf_m = attributes.placement_m == place_none;
  box.is_sequential_m =
      attributes.placement_m == (slice == horizontal_slice ? place_row : place_column);
  box.is_balanced_m = request.balance_m;
  box.creates_container_m = attributes.creates_container_m;
  box.restores_guides_m = node.is_twopass_m || box.is_anchored_at(trailing);
  box.indent_m = attributes.indent_m;

  const bool shares = parent && !parent->is_leaf_m && !request.guide_mask_m;
  for (const side_t side : {leading, trailing}) {
    const bool is_anchored = parent && box.is_anchored_at(side);
    box.shares_guides_m[side] = shares && (is_anchored || box.fills());
  }
  load_measurements(box, node, !parent, slice);
}

void count_sharers(box_t& parent) {
  parent.sharers_m = static_cast<std::uint32_t>(std::ranges::count_if(
      parent.children_m, [](const box_t& child) { return child.takes_share(); }));
  parent.trailing_run_m = 0;
  for (const box_t& child : reversed(parent.children_m)) {
    if (!child.is_anchored_at(trailing)) break;
    ++parent.trailing_run_m;
  }
}

void hand_out_spacing(const box_t& parent) {
  const spacing_t& gaps = parent.node_m->attributes_m.spacing_m;
  auto next = gaps.begin();
  int gap = 0;
  for (box_t& child : parent.children_m) {
    if (next != gaps.end()) gap = *next++;
    child.spacing_before_m = gap;
  }
}

}  // namespace

void build_boxes(const forest_t& forest, slice_index_t slice, box_tree_t& tree) {
  const node_range_t nodes = forest.level_order();
  tree.slice_m = slice;
  tree.nodes_hold_guides_m = false;
  tree.has_virtual_parent_m = false;
  tree.boxes_m.resize(nodes.size());
  tree.parents_m.clear();
  tree.parents_m.reserve(nodes.size());

  // Loads the next `count` nodes, which are the children of `parent`.
  std::size_t loaded = 0;
  const auto load_children = [&](const box_t* parent, std::size_t count) {
    const std::span<box_t> children = std::span(tree.boxes_m).subspan(loaded, count);
    for (box_t& child : children) {
      view_proxy_t& node = *nodes[loaded++];
      load(child, node, parent, slice);
      if (node.visible_child_count_m != 0) tree.parents_m.push_back(&child);
    }
    return children;
  };

  load_children(nullptr, forest.visible_root_count());
  for (std::size_t i = 0; i != tree.parents_m.size(); ++i) {
    box_t& parent = *tree.parents_m[i];
    parent.children_m = load_children(&parent, parent.node_m->visible_child_count_m);
    if (parent.is_sequential_m) {
      hand_out_spacing(parent);
      count_sharers(parent);
    }
    if (!parent.creates_container_m) tree.has_virtual_parent_m = true;
  }
}

void refresh_boxes(const forest_t& forest, box_tree_t& tree) {
  const std::size_t roots = forest.visible_root_count();
  tree.nodes_hold_guides_m = false;
  for (std::size_t i = 0; i != tree.boxes_m.size(); ++i) {
    box_t& box = tree.boxes_m[i];
    load_measurements(box, *box.node_m, i < roots, tree.slice_m);
  }
}

void reload_boxes(box_tree_t& tree) {
  for (box_t& box : tree.boxes_m) {
    load_frame(box, *box.node_m, tree.slice_m);
  }
}

}  // namespace tamrel::implementation
