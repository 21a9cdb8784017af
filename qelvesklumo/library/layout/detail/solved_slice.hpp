#pragma once

#include <qelvesklumo/library/layout/detail/box.hpp>
#include <qelvesklumo/library/layout/detail/forest.hpp>
#include <qelvesklumo/library/layout/lumo.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace tamrel::implementation {

// What a slice's solve depends on, beside the attributes, which never change: the generation of the
// forest's traversals and a count that the engine raises whenever the slice's measurements may have
// changed.
struct solve_inputs_t {
  std::uint64_t traversals_m = 0;
  std::uint64_t measurements_m = 0;

  friend bool operator==(const solve_inputs_t&, const solve_inputs_t&) = default;
};

// What a layout of one slice was asked for.
struct slice_request_t {
  solve_inputs_t inputs_m;
  lumo_t::evaluate_options_t options_m = lumo_t::evaluate_relative;
  int length_m = 0;

  friend bool operator==(const slice_request_t&, const slice_request_t&) = default;
};

// One slice's box tree, kept solved from one layout to the next for as long as what it was solved
// from stays the same. A window that is only resized then costs the layout pass, not the solve, and
// the slice whose length it keeps costs nothing. Every frame comes out as if solved afresh.
class solved_slice_t {
 public:
  // Whether the last layout of this slice, asked for the same, placed every node where this one
  // would, so that the nodes already hold this layout's results.
  bool repeats(const slice_request_t& request) const {
    return last_request_m == request && !keeps_old_positions_m;
  }

  // Returns the tree, solved from `inputs` and holding the lengths, positions and overhangs that
  // the layout pass starts from. Solves afresh unless the inputs are those of the last solve, and
  // that solve left the natural lengths that it starts from as they were. Throws what solve()
  // throws.
  box_tree_t& prepare(const forest_t& forest, slice_index_t slice, const solve_inputs_t& inputs);

  // To be called once the layout pass has finished the slice for `request`.
  void finished(const slice_request_t& request) { last_request_m = request; }

 private:
  box_tree_t tree_m;
  std::vector<int> solved_guides_m;  // The guide store as solve() left it.
  std::optional<solve_inputs_t>
      reusable_m;  // Those of a solve that the next layout may start from.
  std::optional<slice_request_t> last_request_m;
  bool keeps_old_positions_m = false;  // Whether a box stays where the last layout put it.
};

}  // namespace tamrel::implementation
