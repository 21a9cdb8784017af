#include <qelvesklumo/library/layout/solver/guides.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

#include <algorithm>

namespace tamrel::implementation {
namespace {

// Gathers the reverse guides of a sequence. Returns the room needed at its trailing edge: the inset
// and however far leaves had to move from there to be on their guides.
distance_t gather_from_trailing_edge(box_t parent) {
  distance_t room = parent.inset(side_t::trailing);
  if (parent.guides(side_t::trailing).empty()) return room;

  guide_cursor_t cursor(parent, side_t::trailing);
  distance_t nearest = room;
  for (box_t child : parent.children_from(side_t::trailing)) {
    const guide_match_t match = cursor.next(child);
    match.push_parent(nearest);
    const distance_t offset = match.offset(nearest);
    room += offset - nearest;
    nearest = offset + child.natural_length() + child.spacing_before();
  }
  return room;
}

// Gathers the forward guides of a sequence. Returns where its last child ends.
distance_t gather_from_leading_edge(box_t parent) {
  guide_cursor_t cursor(parent, side_t::leading);
  distance_t end = parent.inset(side_t::leading);
  for (box_t child : parent.children()) {
    const distance_t nearest = end + child.spacing_before();
    const guide_match_t match = cursor.next(child);
    match.push_parent(nearest);
    end = match.offset(nearest) + child.natural_length();
  }
  return end;
}

// Makes every step from one guide to the next as large as the largest.
void balance(guide_set_t& guides) {
  if (guides.size() < 3) return;

  distance_t step = distance_t{guides[1]} - guides[0];
  for (std::size_t i = 2; i != guides.size(); ++i) {
    step = std::max(step, distance_t{guides[i]} - guides[i - 1]);
  }
  for (std::size_t i = 1; i != guides.size(); ++i)
    guides[i] = saturate(guides[i - 1] + step);
}

distance_t measure_sequential(box_t parent) {
  const distance_t length = gather_from_leading_edge(parent) + gather_from_trailing_edge(parent);
  if (parent.request().balance_m) balance(parent.guides(side_t::leading));
  return length;
}

void gather_in_parallel(box_t parent, side_t side) {
  if (parent.guides(side).empty()) return;

  const distance_t inset = parent.inset(side);
  for (box_t child : parent.children()) {
    parallel_match(parent, child, side).push_parent(inset + child.indent(side));
  }
}

distance_t measure_parallel(box_t parent) {
  gather_in_parallel(parent, side_t::leading);
  gather_in_parallel(parent, side_t::trailing);

  distance_t length = parent.inset(side_t::leading) + parent.inset(side_t::trailing);
  for (box_t child : parent.children()) {
    length =
        std::max(length, parallel_offset(parent, child, side_t::leading) + child.natural_length() +
                             parallel_offset(parent, child, side_t::trailing));
  }
  return length;
}

}  // namespace

void measure_containers(const forest_t& forest, slice_index_t slice) {
  const node_range_t parents = forest.parents();
  for (auto node = parents.rbegin(); node != parents.rend(); ++node) {
    const box_t parent(**node, slice);
    parent.set_content_length(parent.is_sequential() ? measure_sequential(parent)
                                                     : measure_parallel(parent));
  }
}

}  // namespace tamrel::implementation
