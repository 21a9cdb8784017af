/*
 * Prepares one slice by walking the forest children first, so a container's lists already have
 * their length when its own parent counts them. At each parent, alignments are settled first,
 * since they decide which list a leaf fills; the leaves' guides follow, and only then are the
 * parent's lists sized.
 */
#include <qelvesklumo/library/layout/solver/guides.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

#include <algorithm>

namespace tamrel::implementation {
namespace {

void settle_alignment(box_t parent, box_t child) {
  layout_attributes_t::slice_t& request = child.request();
  if (request.alignment_m == align_inherit)
    request.alignment_m = parent.request().child_alignment_m;

  // A child that floats cannot be on a guide, and a leaf's lists hold only its own guides.
  if (child.floats() || parent.is_leaf()) request.guide_mask_m = true;
}

void list_measured_guides(box_t leaf) {
  const extents_t::slice_t& measured = leaf.measured();
  if (leaf.is_anchored_at(side_t::leading)) {
    leaf.guides(side_t::leading) = measured.guide_set_m;
  } else if (leaf.is_anchored_at(side_t::trailing)) {
    mirror_guides(measured.guide_set_m, measured.length_m, leaf.guides(side_t::trailing));
  }
}

// The last gap repeats once the list runs out: gaps of 4 and 10 give four children 4, 10, 10, 10.
// With no gaps listed, each child gets 0.
void hand_out_spacing(box_t parent) {
  const std::vector<int>& gaps = parent.node().attributes_m.spacing_m;
  auto next = gaps.begin();
  int gap = 0;
  for (box_t child : parent.children()) {
    if (next != gaps.end()) gap = *next++;
    child.node().spacing_before_m = gap;
  }
}

void size_guide_list(box_t parent, side_t side) {
  std::size_t sum = 0;
  std::size_t longest = 0;
  for (box_t child : parent.children()) {
    const std::size_t count = child.shared_guides(side).size();
    sum += count;
    longest = std::max(longest, count);
  }
  // Children in sequence each need entries of their own, while parallel ones share: counts of 2
  // and 3 give 5 or 3 entries. Assigning also clears positions left by an earlier run.
  parent.guides(side).assign(parent.is_sequential() ? sum : longest, 0);
}

}  // namespace

void prepare_guides(const forest_t& forest, slice_index_t slice) {
  for (view_proxy_t* node : forest.postorder()) {
    const box_t parent(*node, slice);

    // A container goes on even without visible children, to lose the guides of those it has hidden.
    if (parent.is_leaf() && !parent.has_children()) continue;

    for (box_t child : parent.children()) {
      settle_alignment(parent, child);
      if (child.is_leaf()) list_measured_guides(child);
    }
    if (parent.is_sequential()) hand_out_spacing(parent);
    size_guide_list(parent, side_t::leading);
    size_guide_list(parent, side_t::trailing);
  }
}

}  // namespace tamrel::implementation
