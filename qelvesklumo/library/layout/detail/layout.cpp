#include <qelvesklumo/library/layout/detail/guides.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

[[gnu::always_inline]] inline void put(box_t& child, distance_t position, distance_t length) {
  child.position_m = saturate(position);
  child.length_m = saturate(length);
}

void layout_parallel(const box_t& parent) {
  const distance_t first = parent.inset_m[leading];
  const distance_t last = parent.length_m - parent.inset_m[trailing];

  for (box_t& child : parent.children_m) {
    const distance_t natural = child.natural_length_m;
    if (child.is_anchored_at(leading)) {
      const distance_t start = parallel_offset(parent, child, leading);
      put(child, start, child.fills() ? last - start : natural);
    } else if (child.is_anchored_at(trailing)) {
      const distance_t end = parent.length_m - parallel_offset(parent, child, trailing);
      const distance_t length = child.fills() ? end - first : natural;
      put(child, end - length, length);
    } else {
      put(child, child.floats() ? (first + last - natural) / 2 : child.position_m, natural);
    }
  }
}

// Divides what a sequence has beyond its needs, or lacks, among the children that fill or float,
// in the order in which they ask. Those that ask last get what the division leaves over, one each.
class extra_length_t {
 public:
  explicit extra_length_t(const box_t& parent) {
    for (const box_t& child : parent.children_m) {
      sharers_m += takes_share(child);
    }
    if (sharers_m == 0) return;
    const distance_t extra = distance_t{parent.length_m} - parent.content_length_m;
    share_m = extra / sharers_m;
    left_over_m = extra % sharers_m;
  }

  distance_t take_share(const box_t& child) {
    if (!takes_share(child)) return 0;
    const bool gets_left_over = sharers_m-- <= std::abs(left_over_m);
    return gets_left_over ? share_m + (left_over_m > 0 ? 1 : -1) : share_m;
  }

 private:
  static bool takes_share(const box_t& child) { return child.fills() || child.floats(); }

  distance_t sharers_m = 0;  // Those yet to ask.
  distance_t share_m = 0;
  distance_t left_over_m = 0;  // As much as the division leaves, with its sign.
};

// How far into its `share` a child goes whose slot begins at `start`: the same fraction of the way
// as that slot is along its parent.
distance_t proportional_shift(const box_t& parent, const box_t& child, distance_t start,
                              distance_t share) {
  const distance_t before = start - parent.inset_m[leading];
  const distance_t around = parent.length_m - parent.inset_m[leading] - parent.inset_m[trailing] -
                            share - child.natural_length_m;
  if (around == 0) return 0;

  constexpr double limit = 0x1p60;
  const double fraction = static_cast<double>(before) / static_cast<double>(around);
  const double shift = fraction * static_cast<double>(share);
  return static_cast<distance_t>(std::clamp(std::floor(shift + 0.5), -limit, limit));
}

// Packs the children at the end that are anchored there. Returns how many they are.
std::size_t layout_trailing_run(const box_t& parent, extra_length_t& extra) {
  std::size_t count = 0;
  guide_cursor_t cursor(parent, trailing);
  distance_t offset = parent.inset_m[trailing];
  for (box_t& child : reversed(parent.children_m)) {
    if (!child.is_anchored_at(trailing)) break;

    const distance_t length = child.natural_length_m + extra.take_share(child);
    offset = cursor.next(child).offset(offset) + length;
    put(child, parent.length_m - offset, length);
    offset += child.spacing_before_m;
    ++count;
  }
  return count;
}

void layout_leading_run(const box_t& parent, std::size_t count, extra_length_t& extra) {
  guide_cursor_t cursor(parent, leading);
  distance_t end = parent.inset_m[leading];
  for (box_t& child : parent.children_m.first(count)) {
    const distance_t natural = child.natural_length_m;
    const distance_t share = extra.take_share(child);
    const distance_t start = cursor.next(child).offset(end + child.spacing_before_m);

    switch (child.alignment_m) {
      case align_left:
      case align_fill: put(child, start, natural + share); break;
      case align_center: put(child, start + share / 2, natural); break;
      case align_proportional:
        put(child, start + proportional_shift(parent, child, start, share), natural);
        break;
      case align_right:
      case align_fill_end: throw std::logic_error("Right align item before other item.");
      default: put(child, child.position_m, natural);
    }
    end = start + natural + share;
  }
}

void layout_sequential(const box_t& parent) {
  extra_length_t extra(parent);
  const std::size_t packed = layout_trailing_run(parent, extra);
  layout_leading_run(parent, parent.children_m.size() - packed, extra);
}

}  // namespace

void layout(box_tree_t& tree) {
  for (const box_t* parent : tree.parents_m) {
    if (parent->is_sequential_m) {
      layout_sequential(*parent);
    } else {
      layout_parallel(*parent);
    }
  }
}

}  // namespace tamrel::implementation
