#include <qelvesklumo/library/layout/detail/solved_slice.hpp>

#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <utility>

namespace tamrel::implementation {

// As reload_boxes(), but without reading the nodes, for a finished tree of heights: its boxes are
// where the last layout stored them; its children get their lengths from the layout pass, and only
// containers gather overhang, from what was measured.
void solved_slice_t::restart_heights() {
  for (std::size_t i = 0; i != fresh_root_lengths_m.size(); ++i) {
    tree_m.boxes_m[i].length_m = fresh_root_lengths_m[i];
  }
  tree_m.restarts_overhang_m = true;
}

box_tree_t& solved_slice_t::prepare(const forest_t& forest, slice_index_t slice,
                                    const slice_request_t& request,
                                    std::vector<view_proxy_t*>& remeasured) {
  const bool was_finished = std::exchange(last_request_m, std::nullopt).has_value();
  const bool held_children = std::exchange(tree_m.holds_laid_out_children_m, false);
  tree_m.nodes_hold_laid_out_children_m = tree_m.restarts_overhang_m = false;
  if (is_reusable_for(request)) {
    std::copy(solved_guides_m.begin(), solved_guides_m.end(), tree_m.guide_store_m.begin());
    // A finished tree of widths holds what it stored in the nodes, where the next layout of widths
    // starts unless measuring reset them; one of heights starts from the measurements again. The
    // layout pass places every box of heights anew, but for the roots, which stay where they are,
    // and those aligned nowhere, which alone keep the positions that measuring reset.
    const bool keeps_positions = !request.measured_m || !tree_m.keeps_old_positions_m;
    bool boxes_hold_children = held_children && was_finished;
    if (was_finished && slice == vertical_slice && keeps_positions) {
      restart_heights();
    } else if (!was_finished || request.measured_m || slice == vertical_slice) {
      reload_boxes(tree_m);
      boxes_hold_children = false;
    }
    tree_m.holds_laid_out_children_m = boxes_hold_children;
    // Measuring resets the nodes' places, and a layout in outer space moves every child.
    tree_m.nodes_hold_laid_out_children_m = boxes_hold_children && !request.measured_m &&
                                            request.options_m == lumo_t::evaluate_relative;
    return tree_m;
  }

  solved_inputs_m.reset();
  // Whether the nodes hold the guides of the solve before, for boxes that could keep them.
  bool nodes_hold_guides = false;
  bool counted_as_before = false;
  const bool is_built = built_traversals_m == request.inputs_m.traversals_m;
  built_traversals_m.reset();  // Until the boxes and their lists are whole again.
  if (is_built) {
    nodes_hold_guides = tree_m.nodes_hold_guides_m;
    counted_as_before = refresh_boxes(tree_m, request.measured_m, remeasured);
  } else {
    build_boxes(forest, slice, tree_m);
  }
  remeasured.clear();
  if (!counted_as_before) {
    nodes_hold_guides &= prepare_guides(tree_m);
    // The boxes or their lists are not those that the last solve went through.
    solve_record_m.invalidate();
  }
  built_traversals_m = request.inputs_m.traversals_m;
  const bool grew = solve(tree_m, solve_record_m, forest.size());
  solved_inputs_m = request.inputs_m;
  // Heights always start from the measurements.
  started_from_measurement_m = request.measured_m || slice == vertical_slice;
  ended_where_it_started_m = !grew || slice == vertical_slice;
  // Guides that are counted and solved as before are what the nodes hold.
  tree_m.nodes_hold_guides_m =
      nodes_hold_guides && std::ranges::equal(tree_m.guide_store_m, solved_guides_m);
  solved_guides_m.assign(tree_m.guide_store_m.begin(), tree_m.guide_store_m.end());
  fresh_root_lengths_m.clear();
  if (slice == vertical_slice) {
    for (std::size_t i = 0; i != tree_m.root_count(); ++i) {
      fresh_root_lengths_m.push_back(tree_m.boxes_m[i].length_m);
    }
    for (container_t& parent : tree_m.parents_m) {
      parent.fresh_overhang_m = parent.box().overhang_m;
    }
  }
  return tree_m;
}

void solved_slice_t::keep_natural_lengths() {
  for (const box_t& box : tree_m.boxes_m) {
    box.node_m->natural_length_m[tree_m.slice_m] = box.natural_length_m;
  }
}

}  // namespace tamrel::implementation
