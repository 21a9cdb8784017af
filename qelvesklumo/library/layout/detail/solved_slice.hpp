#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/detail/forest.hpp>
#include <qelvesklumo/library/layout/detail/solve_record.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace tamrel::implementation {

// What a slice's solve depends on, beside the attributes, which never change, and the natural
// lengths that it starts from: the generation of the forest's traversals and a count that the
// engine raises whenever the slice's measurements change.
struct solve_inputs_t {
  std::uint64_t traversals_m = 0;
  std::uint64_t measurements_m = 0;

  friend bool operator==(const solve_inputs_t&, const solve_inputs_t&) = default;
};

// What a layout of one slice is asked for.
struct slice_request_t {
  solve_inputs_t inputs_m;
  bool measured_m = false;  // Whether the nodes were measured for it, which resets their places.
  lumo_t::evaluate_options_t options_m = lumo_t::evaluate_relative;
  int length_m = 0;

  friend bool operator==(const slice_request_t&, const slice_request_t&) = default;
};

// One slice's box tree, kept solved from one layout to the next for as long as what it was solved
// from stays the same. A layout then costs the layout pass, not the solve, and a slice that is laid
// out again as before costs nothing. Every frame comes out as if solved afresh.
class solved_slice_t {
 public:
  // Whether the last layout of this slice was asked for the same and placed every node where this
  // one would, so that the nodes already hold this layout's results. One whose solve grew the
  // natural lengths has moved where the next one starts from.
  bool repeats(const slice_request_t& request) const {
    return !request.measured_m && last_request_m == request && !tree_m.keeps_old_positions_m &&
           ended_where_it_started_m;
  }

  // Returns the tree, solved for `request` and holding the lengths, positions and overhangs that
  // the layout pass starts from. Throws what solve() throws. `remeasured` lists the nodes that are
  // marked remeasured in the slice; once the boxes have read them, it is emptied.
  box_tree_t& prepare(const forest_t& forest, slice_index_t slice, const slice_request_t& request,
                      std::vector<view_proxy_t*>& remeasured);

  // To be called once the layout pass has finished the slice for `request`.
  void finished(const slice_request_t& request) { last_request_m = request; }

  // To be called when a layout of the slice fails: the nodes keep the natural lengths that the
  // solve raised, as after a layout that succeeds.
  void keep_natural_lengths();

 private:
  // Whether the last solve is the one that this layout would make: with the same inputs, and from
  // the same natural lengths. Those are the measured ones after measuring, and otherwise the ones
  // that the last layout found.
  bool is_reusable_for(const slice_request_t& request) const {
    return solved_inputs_m == request.inputs_m &&
           (request.measured_m ? started_from_measurement_m : ended_where_it_started_m);
  }

  void restart_heights();

  box_tree_t tree_m;
  solve_record_t solve_record_m;          // Of the last solve of `tree_m`.
  std::vector<int> solved_guides_m;       // The guide store as solve() left it.
  std::vector<int> fresh_root_lengths_m;  // Of heights, as measured.
  std::optional<solve_inputs_t> solved_inputs_m;
  std::optional<std::uint64_t> built_traversals_m;  // Those that the tree's boxes were built from.
  bool started_from_measurement_m = false;
  bool ended_where_it_started_m = false;  // Whether it found the natural lengths it started from.
  std::optional<slice_request_t> last_request_m;
};

}  // namespace tamrel::implementation
