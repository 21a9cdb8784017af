#pragma once

#include <qelvesklumo/library/layout/lumo.hpp>
#include <qelvesklumo/library/layout/solver/forest.hpp>

// The passes of a layout, in the order in which they run. Those that take a slice run for the
// horizontal one first and, after measure_vertical_pass(), for the vertical one. They see visible
// nodes only, and allocate only when a guide list has to be longer than it ever was.

namespace tamrel::implementation {

// Forgets what is known of the node's size and has its placeable measure it.
void measure_pass(view_proxy_t& node);

// Lets a two-pass placeable measure its height for the width it got. `scratch` is working storage.
void measure_vertical_pass(view_proxy_t& node, extents_t& scratch);

// Settles alignments and gaps, fills the guide lists of leaves, and gives each container zeroed
// lists that are long enough for its children's shared guides. The later passes rely on that.
void prepare_guides(const forest_t& forest, slice_index_t slice);

// Alternates the next two until the guides stand still. Throws std::logic_error if that takes more
// rounds than the forest has nodes.
void solve(const forest_t& forest, slice_index_t slice);

// Bottom up: pushes each container's guides out to its children's, and finds the length it needs.
void measure_containers(const forest_t& forest, slice_index_t slice);

// Top down: moves the children's guides onto their container's. Returns whether any moved.
bool align_guides(const forest_t& forest, slice_index_t slice);

// Gives the first root `length`, or for 0 its natural one, and every child its length and its
// position within its parent.
void layout(const forest_t& forest, slice_index_t slice, int length);

// Grows each container's overhang to cover what its children draw beyond its edges.
void collect_overhang(const forest_t& forest, slice_index_t slice);

// Puts guides and positions into the form that placeables receive.
void finish_slice(const forest_t& forest, slice_index_t slice, lumo_t::evaluate_options_t options);

}  // namespace tamrel::implementation
