#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace tamrel::implementation {
namespace {

// Heights are measured anew in each layout. Widths go on from where the last one left them.
template <slice_index_t slice>
void load_frame(box_t& box, const view_proxy_t& node) {
  const extents_t::slice_t& measured = node.attributes_m.extents_m.slice_m[slice];
  const place_data_t::slice_t& placed = node.place_m.slice_m[slice];
  constexpr bool is_fresh = slice == vertical_slice;
  box.length_m = is_fresh ? measured.length_m : placed.length_m;
  box.position_m = placed.position_m;
  box.overhang_m =
      is_fresh || node.visible_child_count_m == 0 ? measured.overhang_m : placed.overhang_m;
}

// What a box takes from its node's measurements, and from the lengths that the last layout found.
// Only a leaf that lists its measured guides counts them here; other leaves have none, and
// containers count theirs in prepare_guides(). Returns whether its count is as it was.
// A node that `is_just_measured` has the frame that measuring gives it, at the position 0, which
// needs nothing of it beside the measurements to read.
template <slice_index_t slice, bool is_just_measured = false>
bool load_measurements(box_t& box, const view_proxy_t& node) {
  const extents_t::slice_t& measured = node.attributes_m.extents_m.slice_m[slice];
  if constexpr (is_just_measured) {
    box.natural_length_m = box.length_m = measured.length_m;
    box.position_m = 0;
    box.overhang_m = measured.overhang_m;
  } else {
    // As for the frame: natural heights as measured, natural widths as the last layout found them.
    box.natural_length_m =
        slice == vertical_slice ? measured.length_m : node.natural_length_m[slice];
    load_frame<slice>(box, node);
  }
  if (box.lists_measured_guides_m == 0) return true;

  // The side that it is anchored at; the other's list stays empty.
  std::uint32_t& listed =
      box.guide_count_m[box.lists_measured_guides(leading) ? leading : trailing];
  const auto count = static_cast<std::uint32_t>(measured.guide_set_m.size());
  return std::exchange(listed, count) == count;
}

// A container's insets are its margins and the border that its node measures.
void load_insets(container_t& container, slice_index_t slice) {
  const side_pair_t border = container.box().node_m->attributes_m.extents_m.slice_m[slice].border_m;
  container.inset_m = {distance_t{container.margin_m.first} + border.first,
                       distance_t{container.margin_m.second} + border.second};
}

template <class Call>
void for_slice(slice_index_t slice, Call call) {
  if (slice == horizontal_slice) {
    call(std::integral_constant<slice_index_t, horizontal_slice>());
  } else {
    call(std::integral_constant<slice_index_t, vertical_slice>());
  }
}

// The side flags of a box, a bit for each side.
std::uint8_t side_bits(bool at_leading, bool at_trailing) {
  return static_cast<std::uint8_t>((at_leading ? 1U << leading : 0U) |
                                   (at_trailing ? 1U << trailing : 0U));
}

// `parent` is null for a root.
void load(box_t& box, view_proxy_t& node, const box_t* parent, slice_index_t slice) {
  const layout_attributes_t& attributes = node.attributes_m;
  const layout_attributes_t::slice_t& request = attributes.slice_m[slice];

  box.node_m = &node;
  node.remeasured_m[slice] = false;
  box.set_alignment(parent && request.alignment_m == align_inherit
                        ? parent->node_m->attributes_m.slice_m[slice].child_alignment_m
                        : request.alignment_m);
  box.is_leaf_m = attributes.placement_m == place_none;
  box.restores_guides_m = node.is_twopass_m || !box.is_anchored_at(leading);
  box.indent_m = attributes.indent_m;

  // A leaf's lists are for its own guides, not its children's, which a container counts later. A
  // root aligns no guides.
  const bool shares = parent && !parent->is_leaf_m && !request.guide_mask_m;
  per_side_t<bool> anchored{};
  for (const side_t side : {leading, trailing}) {
    anchored[side] = parent && box.is_anchored_at(side);
  }
  box.shares_guides_m =
      shares ? side_bits(anchored[leading] || box.fills(), anchored[trailing] || box.fills()) : 0;
  box.lists_measured_guides_m =
      box.is_leaf_m ? side_bits(anchored[leading], anchored[trailing]) : 0;
  for_slice(slice, [&](auto each) { load_measurements<each>(box, node); });
}

// What a box with children takes from its node beside what every box does.
container_t load_container(box_t& box, slice_index_t slice) {
  const layout_attributes_t& attributes = box.node_m->attributes_m;
  container_t container{
      .box_m = &box,
      .is_sequential_m =
          attributes.placement_m == (slice == horizontal_slice ? place_row : place_column),
      .is_balanced_m = attributes.slice_m[slice].balance_m,
      .creates_container_m = attributes.creates_container_m,
      .margin_m = attributes.slice_m[slice].margin_m,
  };
  load_insets(container, slice);
  return container;
}

void count_sharers(container_t& parent) {
  parent.sharers_m = static_cast<std::uint32_t>(std::ranges::count_if(
      parent.children_m, [](const box_t& child) { return child.takes_share(); }));
  parent.trailing_run_m = 0;
  for (const box_t& child : reversed(parent.children_m)) {
    if (!child.is_anchored_at(trailing)) break;
    ++parent.trailing_run_m;
  }
}

void hand_out_spacing(const container_t& parent) {
  const spacing_t& gaps = parent.box().node_m->attributes_m.spacing_m;
  auto next = gaps.begin();
  int gap = 0;
  for (box_t& child : parent.children_m) {
    if (next != gaps.end()) gap = *next++;
    child.spacing_before_m = gap;
  }
}

// A child aligned nowhere keeps the position that it had, which the coordinates of its parent may
// then move again: its layout depends on the one before.
bool is_aligned_nowhere(const box_t& child) {
  return !child.is_anchored_at(leading) && !child.is_anchored_at(trailing) && !child.floats();
}

bool keeps_old_positions(const box_tree_t& tree) {
  return std::ranges::any_of(tree.parents_m, [](const container_t& parent) {
    return std::ranges::any_of(parent.children_m, is_aligned_nowhere);
  });
}

}  // namespace

void build_boxes(const forest_t& forest, slice_index_t slice, box_tree_t& tree) {
  const node_range_t nodes = forest.level_order();
  tree.loaded_measurements_m = false;
  tree.slice_m = slice;
  tree.nodes_hold_guides_m = false;
  tree.has_virtual_parent_m = false;
  tree.reloaded_all_m = true;
  tree.boxes_m.assign(nodes.size(), box_t());
  tree.parents_m.clear();
  tree.parents_m.reserve(nodes.size());

  // Loads the next `count` nodes, which are the children of `parent`.
  std::size_t loaded = 0;
  const auto load_children = [&](const box_t* parent, std::size_t count) {
    const std::span<box_t> children = std::span(tree.boxes_m).subspan(loaded, count);
    for (box_t& child : children) {
      view_proxy_t& node = *nodes[loaded];
      node.box_index_m[slice] = static_cast<std::uint32_t>(loaded++);
      load(child, node, parent, slice);
      child.has_children_m = node.visible_child_count_m != 0;
      if (child.has_children_m) tree.parents_m.push_back(load_container(child, slice));
    }
    return children;
  };

  load_children(nullptr, forest.visible_root_count());
  for (std::size_t i = 0; i != tree.parents_m.size(); ++i) {
    // The containers that loading the children adds fit in what was reserved, so this one stays.
    container_t& parent = tree.parents_m[i];
    parent.children_m = load_children(parent.box_m, parent.box().node_m->visible_child_count_m);
    if (parent.is_sequential_m) {
      hand_out_spacing(parent);
      count_sharers(parent);
    }
    if (!parent.creates_container_m) tree.has_virtual_parent_m = true;
  }
  tree.outer_parents_m.clear();
  for (std::size_t i = 0; i != tree.parents_m.size(); ++i) {
    container_t& parent = tree.parents_m[i];
    parent.has_childless_children_m = std::ranges::none_of(
        parent.children_m,
        [](const box_t& child) { return child.node_m->visible_child_count_m != 0; });
    if (!parent.has_childless_children_m) {
      tree.outer_parents_m.push_back(static_cast<std::uint32_t>(i));
    }
  }
  tree.keeps_old_positions_m = keeps_old_positions(tree);
  tree.guide_restorers_m.clear();
  for (std::size_t i = 0; i != tree.boxes_m.size(); ++i) {
    if (tree.boxes_m[i].restores_guides_m) {
      tree.guide_restorers_m.push_back(static_cast<std::uint32_t>(i));
    }
  }
}

bool refresh_boxes(box_tree_t& tree, bool just_measured,
                   std::span<view_proxy_t* const> remeasured) {
  tree.nodes_hold_guides_m = false;
  bool counted_as_before = true;
  // A leaf's guides are listed as its measurements are read, in the lists that it had, over the
  // lists as they were last prepared. Should some count differ, prepare_guides() lays the lists out
  // anew and lists them all again.
  std::ranges::copy(tree.fresh_guide_store_m, tree.guide_store_m.begin());
  // Right after measuring, a box that is neither a root nor a parent needs nothing of its node
  // unless that measures otherwise than when the box last read its measurements alone: the layout
  // pass gives it its length and position, unless a child is aligned nowhere, and no pass changes
  // the rest. (A box read otherwise may hold the natural length that its node had as a parent.)
  const bool loaded_measurements = std::exchange(tree.loaded_measurements_m, just_measured);
  const bool keeps_leaves = just_measured && loaded_measurements && !tree.keeps_old_positions_m;
  const std::span<box_t> boxes = tree.boxes_m;
  const auto index_of = [&](const box_t& box) {
    return static_cast<std::uint32_t>(&box - boxes.data());
  };
  const auto load_one = [&](auto slice, auto is_just_measured, box_t& box) {
    view_proxy_t& node = *box.node_m;
    node.remeasured_m[slice] = false;
    const bool counted = load_measurements<slice, is_just_measured>(box, node);
    if (counted && box.lists_measured_guides_m != 0) {
      list_measured_guides(box, node.attributes_m.extents_m.slice_m[slice]);
    }
    counted_as_before &= counted;
  };
  // The nodes lie apart from the boxes, mostly out of the cache, so each sweep asks ahead for them.
  const auto load_all = [&](auto slice, auto is_just_measured) {
    for (std::size_t i = 0; i != boxes.size(); ++i) {
      if (i + prefetch_distance < boxes.size()) {
        __builtin_prefetch(
            &boxes[i + prefetch_distance].node_m->attributes_m.extents_m.slice_m[slice]);
      }
      load_one(slice, is_just_measured, boxes[i]);
    }
    for (container_t& container : tree.parents_m) {
      load_insets(container, slice);
    }
    tree.reloaded_all_m = true;
  };
  // Reads the roots, the containers with their insets while their nodes are in the cache, and the
  // leaves that were remeasured, but no box of any other leaf.
  const auto load_kept = [&](auto slice, auto is_just_measured) {
    const std::size_t root_count = tree.root_count();
    for (box_t& root : boxes.first(root_count)) {
      load_one(slice, is_just_measured, root);
      if (!root.has_children_m) tree.reloaded_leaves_m.push_back(index_of(root));
    }
    const std::span<container_t> parents = tree.parents_m;
    for (std::size_t i = 0; i != parents.size(); ++i) {
      if (i + prefetch_distance < parents.size()) {
        __builtin_prefetch(
            &parents[i + prefetch_distance].box().node_m->attributes_m.extents_m.slice_m[slice]);
      }
      container_t& container = parents[i];
      if (index_of(container.box()) >= root_count) {
        load_one(slice, is_just_measured, container.box());
      }
      load_insets(container, slice);
    }
    for (view_proxy_t* node : remeasured) {
      const std::uint32_t index = node->box_index_m[slice];
      // Only a node that has a box in this tree is marked, and one that is a root or has children
      // is read above.
      if (index >= root_count && index < boxes.size() && boxes[index].node_m == node &&
          !boxes[index].has_children_m) {
        load_one(slice, is_just_measured, boxes[index]);
        tree.reloaded_leaves_m.push_back(index);
      }
    }
  };
  for_slice(tree.slice_m, [&](auto slice) {
    const auto load = [&](auto is_just_measured) {
      if (keeps_leaves) {
        load_kept(slice, is_just_measured);
      } else {
        load_all(slice, is_just_measured);
      }
    };
    if (just_measured) {
      load(std::true_type());
    } else {
      load(std::false_type());
    }
  });
  if (counted_as_before) {
    std::ranges::copy(tree.guide_store_m, tree.fresh_guide_store_m.begin());
  }
  return counted_as_before;
}

void reload_boxes(box_tree_t& tree) {
  for_slice(tree.slice_m, [&](auto slice) {
    for (box_t& box : tree.boxes_m) {
      load_frame<slice>(box, *box.node_m);
    }
  });
}

}  // namespace tamrel::implementation
