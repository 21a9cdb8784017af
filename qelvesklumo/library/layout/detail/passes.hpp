#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/detail/forest.hpp>
#include <qelvesklumo/library/layout/detail/solve_record.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <span>
#include <utility>
#include <vector>

// The passes of a layout, in the order in which they run. Those from build_boxes() on run for the
// horizontal slice and then, after measure_vertical_pass(), for the vertical one. They allocate
// only when some list has to be longer than it ever was.

namespace tamrel::implementation {

// The nodes that are marked remeasured in each slice, each once, so that reading the boxes again
// need look at no other leaf's box or node.
struct remeasured_t {
  void mark(view_proxy_t& node, slice_index_t slice) {
    if (!node.remeasured_m[slice]) list(node, slice);
  }

  // Mostly few nodes measure otherwise than before, so this stays out of the measuring pass.
  [[gnu::noinline]] void list(view_proxy_t& node, slice_index_t slice) {
    node.remeasured_m[slice] = true;
    nodes_m[slice].push_back(&node);
  }

  per_slice_t<std::vector<view_proxy_t*>> nodes_m;
};

// Has the node's placeable measure it, and forgets what is known of its size and place. Returns for
// each slice whether the measurement differs from the one before, and marks the node remeasured in
// each that does. `scratch` is working storage. If the placeable throws, the node keeps all that
// it had.
per_slice_t<bool> measure_pass(view_proxy_t& node, extents_t& scratch, remeasured_t& remeasured);

// Has a two-pass placeable measure its height for the width it got. `scratch` is working storage.
// Returns whether the measurement differs from the one before, and marks the node remeasured if so.
bool measure_vertical_pass(view_proxy_t& node, extents_t& scratch, remeasured_t& remeasured);

// Makes `tree` a copy of that slice of the visible nodes, with alignments and gaps settled. Every
// visible node is then no longer marked remeasured in the slice.
void build_boxes(const forest_t& forest, slice_index_t slice, box_tree_t& tree);

// As build_boxes(), for a tree that it made from the same traversals of `forest`: only what the
// measurements give changes, for the rest comes from attributes, which never change. Nodes that
// were `just_measured`, and not laid out since, have the frames that measure_pass() left. Returns
// whether every leaf has as many guides as before. If so, the guide lists are also as
// prepare_guides() would leave them, which need not run; they are where they were, and as long.
// `remeasured` lists those of the slice's nodes that are marked remeasured, if not more; none of
// the tree's nodes is marked afterwards.
bool refresh_boxes(box_tree_t& tree, bool just_measured, std::span<view_proxy_t* const> remeasured);

// Takes into a tree that build_boxes() made what the last layout left in its nodes, and the layout
// pass starts from: lengths, positions and overhangs.
void reload_boxes(box_tree_t& tree);

// Fills the guide lists of leaves, and gives each container zeroed lists that are long enough for
// its children's shared guides. The later passes rely on that. Returns whether every list is where
// it was, and as long: whether the boxes' guides are counted as before.
bool prepare_guides(box_tree_t& tree);

// Alternates the next two until the guides stand still. Throws std::logic_error if no round up to
// `max_rounds` finds them so. Returns whether any natural length grew. `record` holds what the last
// solve of the same tree went through, if it is valid, and is left holding this one's.
bool solve(box_tree_t& tree, solve_record_t& record, std::size_t max_rounds);

// Bottom up: pushes each container's guides out to its children's, and finds the length it needs.
// Returns whether any natural length grew.
bool measure_containers(box_tree_t& tree);
// The same for one container, whose children are measured. Returns whether its length grew.
bool measure_container(container_t& parent);

// Top down: moves the children's guides onto their container's. Returns whether any moved.
bool align_guides(box_tree_t& tree);
// The same for the children of one container, whose own guides are aligned.
bool align_children(const container_t& parent);

// Gives every child its length and its position within its parent, from the lengths of the roots.
// In a tree that stores places as it lays them out, it writes those of the children into their
// nodes too. It covers the overhang of each container whose children have none, as
// collect_overhang() does.
void layout(box_tree_t& tree);

// Grows each container's overhang to cover what its children draw beyond its edges, for those with
// a child that has children; layout() has covered the rest. A container whose children layout()
// kept keeps what it covered. In a tree that stores places as it lays them out, it writes each
// overhang that it covers into the container's node too.
void collect_overhang(box_tree_t& tree);

// Writes the results back to the nodes, in the form that placeables receive.
void finish_slice(box_tree_t& tree, lumo_t::evaluate_options_t options);

}  // namespace tamrel::implementation
