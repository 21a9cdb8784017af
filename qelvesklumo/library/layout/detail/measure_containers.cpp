#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>

namespace tamrel::implementation {
namespace {

// Gathers the reverse guides of a sequence. Returns the room needed at its trailing edge: the inset
// and however far leaves had to move from there to be on their guides.
distance_t gather_from_trailing_edge(const container_t& parent) {
  distance_t room = parent.inset_m[trailing];
  if (parent.guides(trailing).empty()) return room;

  guide_cursor_t cursor(parent, trailing);
  distance_t nearest = room;
  for (const box_t& child : reversed(parent.children_m)) {
    const guide_match_t match = cursor.next(child);
    match.push_parent(nearest);
    const distance_t offset = match.offset(nearest);
    room += offset - nearest;
    nearest = offset + child.natural_length_m + child.spacing_before_m;
  }
  return room;
}

// Gathers the forward guides of a sequence. Returns where its last child ends.
distance_t gather_from_leading_edge(const container_t& parent) {
  guide_cursor_t cursor(parent, leading);
  distance_t end = parent.inset_m[leading];
  for (const box_t& child : parent.children_m) {
    const distance_t nearest = end + child.spacing_before_m;
    const guide_match_t match = cursor.next(child);
    match.push_parent(nearest);
    end = match.offset(nearest) + child.natural_length_m;
  }
  return end;
}

// Makes every step from one guide to the next as large as the largest.
void balance(std::span<int> guides) {
  if (guides.size() < 3) return;

  distance_t step = distance_t{guides[1]} - guides[0];
  for (std::size_t i = 2; i != guides.size(); ++i) {
    step = std::max(step, distance_t{guides[i]} - guides[i - 1]);
  }
  for (std::size_t i = 1; i != guides.size(); ++i) {
    guides[i] = saturate(guides[i - 1] + step);
  }
}

distance_t measure_sequential(const container_t& parent) {
  const distance_t length = gather_from_leading_edge(parent) + gather_from_trailing_edge(parent);
  if (parent.is_balanced_m) balance(parent.guides(leading));
  return length;
}

void gather_in_parallel(const container_t& parent, side_t side) {
  if (parent.guides(side).empty()) return;

  const distance_t inset = parent.inset_m[side];
  for (const box_t& child : parent.children_m) {
    parallel_match(parent, child, side).push_parent(inset + child.indent(side));
  }
}

distance_t measure_parallel(const container_t& parent) {
  gather_in_parallel(parent, leading);
  gather_in_parallel(parent, trailing);

  distance_t length = parent.inset_m[leading] + parent.inset_m[trailing];
  for (const box_t& child : parent.children_m) {
    length = std::max(length, parallel_offset(parent, child, leading) + child.natural_length_m +
                                  parallel_offset(parent, child, trailing));
  }
  return length;
}

}  // namespace

bool measure_container(container_t& parent) {
  const distance_t length =
      parent.is_sequential_m ? measure_sequential(parent) : measure_parallel(parent);
  parent.content_length_m = saturate(length);
  box_t& box = parent.box();
  const int natural = box.natural_length_m;
  raise_to(box.natural_length_m, length);
  return box.natural_length_m != natural;
}

bool measure_containers(box_tree_t& tree) {
  bool grew = false;
  for (container_t& parent : reversed(tree.parents_m)) {
    grew |= measure_container(parent);
  }
  return grew;
}

}  // namespace tamrel::implementation
