/*
 * Turns the solved slice into its final form, with guides published and positions moved into the
 * space that `options` selects. Preorder matters: a parent's own position is final before it is
 * added to its children's.
 */
#include <qelvesklumo/library/layout/solver/guides.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

namespace tamrel::implementation {
namespace {

// A node that is anchored at neither edge keeps its guides as measured.
void publish_guides(box_t box) {
  guide_set_t& result = box.placed().guide_set_m;
  if (box.is_anchored_at(side_t::leading)) {
    result = box.guides(side_t::leading);
  } else if (box.is_anchored_at(side_t::trailing)) {
    // Needs the final length, since these guides count from the trailing edge.
    mirror_guides(box.guides(side_t::trailing), box.length(), result);
  }
}

void move_children_into_outer_space(box_t parent) {
  for (box_t child : parent.children()) {
    child.placed().position_m = saturate(parent.position() + child.position());
  }
}

}  // namespace

void finish_slice(const forest_t& forest, slice_index_t slice, lumo_t::evaluate_options_t options) {
  for (view_proxy_t* node : forest.preorder()) {
    const box_t box(*node, slice);
    publish_guides(box);
    // In relative mode the children of a node that creates a container keep positions that start
    // from it.
    if (options != lumo_t::evaluate_relative || !node->attributes_m.creates_container_m) {
      move_children_into_outer_space(box);
    }
  }
}

}  // namespace tamrel::implementation
