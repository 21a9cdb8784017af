/*
 * Gives nodes their final length and relative position in one slice. Parents come in preorder, so
 * a container has its own length before it divides it among its children. Children in parallel are
 * placed independently of each other. Those in sequence are packed from the trailing edge first
 * and then from the leading one, with both runs drawing on one account of spare length.
 */
#include <qelvesklumo/library/layout/solver/guides.hpp>
#include <qelvesklumo/library/layout/solver/passes.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

// Sums are kept as distance_t until here, where they are narrowed to the int fields.
void put(box_t child, distance_t position, distance_t length) {
  child.placed().position_m = saturate(position);
  child.placed().length_m = saturate(length);
}

void layout_parallel(box_t parent) {
  const distance_t first = parent.inset(side_t::leading);
  const distance_t last = parent.length() - parent.inset(side_t::trailing);

  for (box_t child : parent.children()) {
    const distance_t natural = child.natural_length();
    if (child.is_anchored_at(side_t::leading)) {
      const distance_t start = parallel_offset(parent, child, side_t::leading);
      // A filling child ignores its natural length: in a parent of 100 with a trailing inset of 5,
      // one that starts at 12 gets 83. The result is negative if the parent is too short.
      put(child, start, child.fills() ? last - start : natural);
    } else if (child.is_anchored_at(side_t::trailing)) {
      const distance_t end = parent.length() - parallel_offset(parent, child, side_t::trailing);
      const distance_t length = child.fills() ? end - first : natural;
      put(child, end - length, length);
    } else {
      // Centered and proportional children are treated alike here, as there is no sequence to be
      // proportional to. Others keep the position they had.
      put(child, child.floats() ? (first + last - natural) / 2 : child.position(), natural);
    }
  }
}

// Divides what a sequence has beyond its needs, or lacks, among the children that fill or float.
// Those that come last get what the division leaves over.
class extra_length_t {
 public:
  // Negative if the parent is shorter than its content; the shares then shrink the children that
  // fill.
  explicit extra_length_t(box_t parent) : left_m(parent.length() - parent.content_length()) {
    for (box_t child : parent.children())
      sharers_m += takes_share(child);
  }

  distance_t take_share(box_t child) {
    if (!takes_share(child)) return 0;
    // Spare length of 10 for three children gives 3, 3 and 4. Each child must ask only once, or
    // the divisor reaches 0 too early.
    const distance_t share = left_m / sharers_m--;
    left_m -= share;
    return share;
  }

 private:
  static bool takes_share(box_t child) { return child.fills() || child.floats(); }

  distance_t left_m;
  distance_t sharers_m = 0;
};

// How far into its `share` a child goes whose slot begins at `start`: the same fraction of the way
// as that slot is along its parent.
distance_t proportional_shift(box_t parent, box_t child, distance_t start, distance_t share) {
  const distance_t before = start - parent.inset(side_t::leading);
  // What the parent has left around this slot. In a parent of 100 without insets, a share of 40
  // and a natural length of 20 leave 40, so a slot that starts at 10 is a quarter along and the
  // shift is 10.
  const distance_t around = parent.length() - parent.inset(side_t::leading) -
                            parent.inset(side_t::trailing) - share - child.natural_length();
  if (around == 0) return 0;

  constexpr double limit = 0x1p60;
  const double fraction = static_cast<double>(before) / static_cast<double>(around);
  const double shift = fraction * static_cast<double>(share);
  // Rounds halves up, and clamps because converting a double that the integer cannot hold is
  // undefined.
  return static_cast<distance_t>(std::clamp(std::floor(shift + 0.5), -limit, limit));
}

// Packs the children at the end that are anchored there. Returns how many they are.
std::size_t layout_trailing_run(box_t parent, extra_length_t& extra) {
  std::size_t count = 0;
  guide_cursor_t cursor(parent, side_t::trailing);
  distance_t offset = parent.inset(side_t::trailing);
  for (box_t child : parent.children_from(side_t::trailing)) {
    if (!child.is_anchored_at(side_t::trailing)) break;

    const distance_t length = child.natural_length() + extra.take_share(child);
    // `offset` is counted from the trailing edge. With an inset of 5 and a length of 20 it becomes
    // 25, which puts the child at 75 in a parent of 100.
    offset = cursor.next(child).offset(offset) + length;
    put(child, parent.length() - offset, length);
    offset += child.spacing_before();
    ++count;
  }
  return count;
}

void layout_leading_run(box_t parent, std::size_t count, extra_length_t& extra) {
  const box_t::children_t children = parent.children();
  guide_cursor_t cursor(parent, side_t::leading);
  distance_t end = parent.inset(side_t::leading);
  for (std::size_t i = 0; i != count; ++i) {
    const box_t child = children[i];
    const distance_t natural = child.natural_length();
    const distance_t share = extra.take_share(child);
    const distance_t start = cursor.next(child).offset(end + child.spacing_before());

    switch (child.alignment()) {
      case align_left:
      case align_fill: put(child, start, natural + share); break;
      // The child sits in the middle of its slot: with a start of 30, a natural length of 20 and a
      // share of 9 it goes to 34, and the slot ends at 59.
      case align_center: put(child, start + share / 2, natural); break;
      case align_proportional:
        put(child, start + proportional_shift(parent, child, start, share), natural);
        break;
      case align_right:
      // The trailing run has taken those at the end, so a child that gets here has one after it
      // that is not anchored there.
      case align_fill_end: throw std::logic_error("Right align item before other item.");
      default: put(child, child.position(), natural);
    }
    // The slot is used up in full, wherever in it the child was put.
    end = start + natural + share;
  }
}

void layout_sequential(box_t parent) {
  extra_length_t extra(parent);
  // Goes first because its count tells the leading run where to stop.
  const std::size_t trailing = layout_trailing_run(parent, extra);
  layout_leading_run(parent, parent.children().size() - trailing, extra);
}

}  // namespace

void layout(const forest_t& forest, slice_index_t slice, int length) {
  if (view_proxy_t* root = forest.first_root()) {
    // A `length` of 0 asks for the natural length. Only the first root is sized here.
    root->place_m.slice_m[slice].length_m = length != 0 ? length : root->natural_length_m[slice];
  }
  for (view_proxy_t* node : forest.parents()) {
    const box_t parent(*node, slice);
    if (parent.is_sequential()) {
      layout_sequential(parent);
    } else {
      layout_parallel(parent);
    }
  }
}

}  // namespace tamrel::implementation
