#include <qelvesklumo/library/layout/detail/overhang.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

// Where the pass puts a child: in its box,
struct put_in_box_t {
  static constexpr bool stores_in_node = false;

  [[gnu::always_inline]] void operator()(box_t& child, distance_t position,
                                         distance_t length) const {
    child.position_m = saturate(position);
    child.length_m = saturate(length);
  }
};

// and, in a tree that stores places as it lays them out, in its node too. No later pass moves the
// child there.
struct put_in_node_too_t {
  static constexpr bool stores_in_node = true;

  [[gnu::always_inline]] void operator()(box_t& child, distance_t position,
                                         distance_t length) const {
    put_in_box_t()(child, position, length);
    place_data_t::slice_t& placed = child.node_m->place_m.slice_m[slice_m];
    placed.length_m = child.length_m;
    placed.position_m = child.position_m;
  }

  slice_index_t slice_m;
};

// How far a child that is anchored at `side` is from its parent's edge there: as far as its first
// guide needs, or its indent.
distance_t anchored_offset(const box_t& child, side_t side, const int* parent_guides,
                           distance_t inset) {
  return child.is_guided_from(side) ? distance_t{*parent_guides} - child.guides(side)[0]
                                    : inset + child.indent_m;
}

template <class Put>
void layout_parallel(const container_t& parent, Put put) {
  const distance_t length = parent.box().length_m;
  const per_side_t<distance_t> inset = parent.inset_m;
  const distance_t first = inset[leading];
  const distance_t last = length - inset[trailing];
  const per_side_t<const int*> guides{parent.guides(leading).data(),
                                      parent.guides(trailing).data()};

  for (box_t& child : parent.children_m) {
    const distance_t natural = child.natural_length_m;
    if (child.is_anchored_at(leading)) {
      const distance_t start = anchored_offset(child, leading, guides[leading], first);
      put(child, start, child.fills() ? last - start : natural);
    } else if (child.is_anchored_at(trailing)) {
      const distance_t end =
          length - anchored_offset(child, trailing, guides[trailing], inset[trailing]);
      const distance_t size = child.fills() ? end - first : natural;
      put(child, end - size, size);
    } else {
      put(child, child.floats() ? (first + last - natural) / 2 : child.position_m, natural);
    }
  }
}

// Divides what a sequence has beyond its needs, or lacks, among the children that fill or float,
// in the order in which they ask. Those that ask last get what the division leaves over, one each.
class extra_length_t {
 public:
  explicit extra_length_t(const container_t& parent) {
    const distance_t sharers = parent.sharers_m;
    if (sharers == 0) return;
    const distance_t extra = distance_t{parent.box().length_m} - parent.content_length_m;
    share_m = extra / sharers;
    const distance_t left_over = extra % sharers;
    plain_shares_m = sharers - (left_over < 0 ? -left_over : left_over);
    last_share_m = share_m + (left_over > 0 ? 1 : -1);
  }

  distance_t take_share(const box_t& child) {
    if (!child.takes_share()) return 0;
    // Where the shares change differs from one sequence to the next, which a branch would mostly
    // guess wrong.
    const distance_t share = plain_shares_m > 0 ? share_m : last_share_m;
    --plain_shares_m;
    return share;
  }

 private:
  distance_t share_m = 0;
  distance_t plain_shares_m = 0;  // How many of those yet to ask get `share_m`,
  distance_t last_share_m = 0;    // before the rest get one more, or one less.
};

// How far into its `share` a child goes whose slot begins at `start`: the same fraction of the way
// as that slot is along its parent.
distance_t proportional_shift(const container_t& parent, const box_t& child, distance_t start,
                              distance_t share) {
  const distance_t before = start - parent.inset_m[leading];
  const distance_t around = parent.box().length_m - parent.inset_m[leading] -
                            parent.inset_m[trailing] - share - child.natural_length_m;
  if (around == 0) return 0;

  constexpr double limit = 0x1p60;
  const double fraction = static_cast<double>(before) / static_cast<double>(around);
  const double shift = fraction * static_cast<double>(share);
  return static_cast<distance_t>(std::clamp(std::floor(shift + 0.5), -limit, limit));
}

// Packs the children at the end that are anchored there.
template <class Put>
void layout_trailing_run(const container_t& parent, extra_length_t& extra, Put put) {
  const std::span<box_t> run = parent.children_m.last(parent.trailing_run_m);
  const distance_t length = parent.box().length_m;
  const int* guide = parent.guides(trailing).data();
  distance_t offset = parent.inset_m[trailing];
  for (box_t& child : reversed(run)) {
    const distance_t size = child.natural_length_m + extra.take_share(child);
    if (child.is_guided_from(trailing)) offset = distance_t{*guide} - child.guides(trailing)[0];
    guide += child.shared_guide_count(trailing);
    offset += size;
    put(child, length - offset, size);
    offset += child.spacing_before_m;
  }
}

// A child of a sequence that is not aligned to its leading edge. Those aligned to the trailing edge
// are packed at the end, so one here is out of order.
template <class Put>
void lay_out_unanchored(const container_t& parent, box_t& child, distance_t start, distance_t share,
                        Put put) {
  const distance_t natural = child.natural_length_m;
  switch (child.alignment_m) {
    case align_center: put(child, start + share / 2, natural); break;
    case align_proportional:
      put(child, start + proportional_shift(parent, child, start, share), natural);
      break;
    case align_right:
    case align_fill_end: throw std::logic_error("Right align item before other item.");
    default: put(child, child.position_m, natural);
  }
}

template <class Put>
void layout_leading_run(const container_t& parent, extra_length_t& extra, Put put) {
  const std::span<box_t> run =
      parent.children_m.first(parent.children_m.size() - parent.trailing_run_m);
  const int* guide = parent.guides(leading).data();
  distance_t end = parent.inset_m[leading];
  for (box_t& child : run) {
    const distance_t natural = child.natural_length_m;
    const distance_t share = extra.take_share(child);
    const distance_t start = child.is_guided_from(leading)
                                 ? distance_t{*guide} - child.guides(leading)[0]
                                 : end + child.spacing_before_m;
    guide += child.shared_guide_count(leading);

    // Most children are aligned to the leading edge.
    if (child.is_anchored_at(leading)) [[likely]] {
      put(child, start, natural + share);
    } else {
      lay_out_unanchored(parent, child, start, share, put);
    }
    end = start + natural + share;
  }
}

template <class Put>
void layout_sequential(const container_t& parent, Put put) {
  extra_length_t extra(parent);
  // Mostly no child is anchored at the end.
  if (parent.trailing_run_m != 0) layout_trailing_run(parent, extra, put);
  layout_leading_run(parent, extra, put);
}

// Each form of the pass has the whole of it inline, as the one pass had before there were two.
template <class Put>
[[gnu::flatten]] void layout_all(box_tree_t& tree, Put put) {
  const bool holds_children = tree.holds_laid_out_children_m;
  const bool restarts_overhang = tree.restarts_overhang_m;
  const slice_index_t slice = tree.slice_m;
  for (container_t& parent : tree.parents_m) {
    const int length = parent.box().length_m;
    // Children depend on nothing but their parent's length once the solve is made.
    parent.kept_children_m = holds_children && parent.laid_out_length_m == length;
    if (parent.kept_children_m) continue;
    parent.laid_out_length_m = length;
    if (parent.is_sequential_m) {
      layout_sequential(parent, put);
    } else {
      layout_parallel(parent, put);
    }
    // Its children are still in the cache, and what they reach is final.
    if (parent.has_childless_children_m) {
      cover_children<Put::stores_in_node>(parent, restarts_overhang, slice);
    }
  }
}

}  // namespace

void layout(box_tree_t& tree) {
  if (tree.stores_places_as_laid_out()) {
    layout_all(tree, put_in_node_too_t{tree.slice_m});
  } else {
    layout_all(tree, put_in_box_t());
  }
}

}  // namespace tamrel::implementation
