#include <qelvesklumo/library/layout/lumo.hpp>

#include <qelvesklumo/library/layout/detail/forest.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>
#include <qelvesklumo/library/layout/detail/solved_slice.hpp>
#include <qelvesklumo/library/layout/placeable.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tamrel {

using implementation::box_tree_t;
using implementation::slice_request_t;
using implementation::view_proxy_t;

// Runs one layout at a time, and is the only part of the engine that calls placeables.
class lumo_t::implementation_t {
 public:
  struct request_t {
    evaluate_options_t options_m;
    per_slice_t<int> length_m;
    bool measures_m;
  };

  implementation::forest_t& forest() { return forest_m; }

  std::pair<int, int> submit(request_t request) {
    if (running_m) {
      if (pending_m && pending_m->measures_m) request.measures_m = true;
      pending_m = request;
    } else {
      run_requests(request);
    }

    const place_data_t& place = forest_m.first_root()->place_m;
    return {place.width(), place.height()};
  }

  // The placeables may be gone from now on.
  void abandon() { abandoned_m = true; }

 private:
  // Ends the exchange with a placeable that answers each layout by asking for another.
  static constexpr int max_consecutive_layouts = 8;

  // A request that is left over, at the limit or after an exception, is dropped.
  void run_requests(const request_t& first) {
    const implementation::scoped_value_t running(running_m, true);
    const implementation::scoped_value_t pending(pending_m, first);
    for (int count = 0; pending_m && !abandoned_m && count != max_consecutive_layouts; ++count) {
      run(*std::exchange(pending_m, std::nullopt));
    }
  }

  void run(const request_t& request) {
    forest_m.update_traversals();

    if (request.measures_m && !measure_all()) return;
    run_slice(request, horizontal_slice);

    const auto second_pass = [this](view_proxy_t& node) {
      if (measure_vertical_pass(node, scratch_m, remeasured_m)) ++measurements_m[vertical_slice];
    };
    if (!visit(forest_m.twopass_postorder(), second_pass)) return;
    run_slice(request, vertical_slice);

    place_all();
  }

  // Returns false, at once, if a placeable destroys the engine. A placeable that throws leaves
  // measurements that count as changed.
  bool measure_all() {
    // A count moves once however many of the slice's measurements changed.
    per_slice_t<bool> changed{};
    const auto measure = [this, &changed](view_proxy_t& node) {
      const per_slice_t<bool> node_changed = measure_pass(node, scratch_m, remeasured_m);
      changed[horizontal_slice] |= node_changed[horizontal_slice];
      changed[vertical_slice] |= node_changed[vertical_slice];
    };
    try {
      if (!visit(forest_m.postorder(), measure)) return false;
    } catch (...) {
      for (std::uint64_t& count : measurements_m) {
        ++count;
      }
      throw;
    }
    for (const slice_index_t slice : {horizontal_slice, vertical_slice}) {
      measurements_m[slice] += changed[slice];
    }
    return true;
  }

  void run_slice(const request_t& request, slice_index_t slice) {
    const slice_request_t slice_request{
        .inputs_m = {.traversals_m = forest_m.generation(),
                     .measurements_m = measurements_m[slice]},
        .measured_m = request.measures_m,
        .options_m = request.options_m,
        .length_m = request.length_m[slice],
    };
    implementation::solved_slice_t& solved = solved_m[slice];
    if (solved.repeats(slice_request)) return;

    try {
      box_tree_t& tree =
          solved.prepare(forest_m, slice, slice_request, remeasured_m.nodes_m[slice]);
      size_first_root(tree, slice_request.length_m);
      layout(tree);
      collect_overhang(tree);
      finish_slice(tree, request.options_m);
    } catch (...) {
      solved.keep_natural_lengths();
      throw;
    }
    solved.finished(slice_request);
  }

  // A hidden root has no box, but its size is still what the caller is told.
  void size_first_root(box_tree_t& tree, int length) {
    view_proxy_t& root = *forest_m.first_root();
    const slice_index_t slice = tree.slice_m;
    if (!tree.boxes_m.empty() && tree.boxes_m.front().node_m == &root) {
      implementation::box_t& box = tree.boxes_m.front();
      box.length_m = length != 0 ? length : box.natural_length_m;
    } else {
      root.place_m.slice_m[slice].length_m = length != 0 ? length : root.natural_length_m[slice];
    }
  }

  // Returns false, at once, if a placeable destroys the engine.
  template <class Call>
  bool visit(implementation::node_range_t nodes, Call call) {
    for (view_proxy_t* node : nodes) {
      call(*node);
      if (abandoned_m) return false;
    }
    return true;
  }

  // Stops, at once, if a placeable destroys the engine. Each placeable lies apart from the one
  // before, mostly out of the cache, so the sweep asks ahead for it. (Measuring does enough with
  // each node to hide that wait.)
  void place_all() {
    const implementation::node_range_t nodes = forest_m.preorder();
    const std::span<poly_placeable_t* const> placeables = forest_m.preorder_placeables();
    constexpr std::size_t ahead = implementation::prefetch_distance;
    for (std::size_t i = 0; i != nodes.size(); ++i) {
      if (i + ahead < nodes.size()) __builtin_prefetch(placeables[i + ahead]);
      placeables[i]->place(nodes[i]->place_m);
      if (abandoned_m) return;
    }
  }

  implementation::forest_t forest_m;
  per_slice_t<implementation::solved_slice_t> solved_m;
  per_slice_t<std::uint64_t> measurements_m{};  // Raised whenever a slice's may have changed.
  extents_t scratch_m;
  implementation::remeasured_t remeasured_m;
  std::optional<request_t> pending_m;
  bool running_m = false;
  bool abandoned_m = false;
};

lumo_t::lumo_t() : impl_m(std::make_shared<implementation_t>()) {}

lumo_t::~lumo_t() { impl_m->abandon(); }

lumo_t::iterator lumo_t::add_placeable(iterator parent, const layout_attributes_t& attributes,
                                       bool is_container, poly_placeable_t& placeable,
                                       bool reverse) {
  implementation::forest_t& forest = impl_m->forest();
  view_proxy_t& node = reverse ? forest.push_front(parent.node_m, attributes)
                               : forest.push_back(parent.node_m, attributes);
  node.placeable_m = &placeable;
  node.is_twopass_m = placeable.is_twopass();
  if (!is_container) node.attributes_m.placement_m = place_none;
  return iterator(&node);
}

void lumo_t::set_visible(iterator position, bool visible) {
  if (position.node_m) impl_m->forest().set_visible(*position.node_m, visible);
}

std::pair<int, int> lumo_t::evaluate(evaluate_options_t options, int width, int height) {
  const auto impl = impl_m;
  return impl->submit({.options_m = options, .length_m = {width, height}, .measures_m = true});
}

std::pair<int, int> lumo_t::relayout(evaluate_options_t options, int width, int height) {
  const auto impl = impl_m;
  return impl->submit({.options_m = options, .length_m = {width, height}, .measures_m = false});
}

}  // namespace tamrel
