#pragma once

#include <qelvesklumo/library/layout/solver/distance.hpp>
#include <qelvesklumo/library/layout/solver/view_proxy.hpp>

#include <cstddef>

namespace tamrel::implementation {

// Most rules hold for both edges of a slice, as mirror images.
enum class side_t { leading, trailing };

// A node seen in one slice, which is all that a pass looks at. Like a pointer it is cheap to copy,
// and gives access to the node even when it is const.
class box_t {
 public:
  class children_t;

  box_t(view_proxy_t& node, slice_index_t slice) : node_m(&node), slice_m(slice) {}

  view_proxy_t& node() const { return *node_m; }
  layout_attributes_t::slice_t& request() const { return attributes().slice_m[slice_m]; }
  extents_t::slice_t& measured() const { return attributes().extents_m.slice_m[slice_m]; }
  place_data_t::slice_t& placed() const { return node_m->place_m.slice_m[slice_m]; }

  distance_t natural_length() const { return node_m->natural_length_m[slice_m]; }
  distance_t content_length() const { return node_m->content_length_m[slice_m]; }
  distance_t spacing_before() const { return node_m->spacing_before_m; }
  distance_t length() const { return placed().length_m; }
  distance_t position() const { return placed().position_m; }

  void set_content_length(distance_t length) const {
    node_m->content_length_m[slice_m] = saturate(length);
    raise_to(node_m->natural_length_m[slice_m], length);
  }

  // The visible children. The second form starts with the one nearest to `side`.
  children_t children() const;
  children_t children_from(side_t side) const;
  bool has_children() const { return !node_m->visible_children_m.empty(); }

  bool is_leaf() const { return attributes().placement_m == place_none; }

  // Whether the children follow one another in this slice, rather than lie in parallel.
  bool is_sequential() const {
    return attributes().placement_m == (slice_m == horizontal_slice ? place_row : place_column);
  }

  layout_alignment_t alignment() const { return request().alignment_m; }
  bool fills() const { return alignment() == align_fill || alignment() == align_fill_end; }
  bool floats() const { return alignment() == align_center || alignment() == align_proportional; }

  bool is_anchored_at(side_t side) const {
    return side == side_t::leading ? alignment() == align_left || alignment() == align_fill
                                   : alignment() == align_right || alignment() == align_fill_end;
  }

  // The room that a container keeps between its edge and its children.
  distance_t inset(side_t side) const {
    const side_pair_t margin = request().margin_m;
    const side_pair_t border = measured().border_m;
    return side == side_t::leading ? distance_t{margin.first} + border.first
                                   : distance_t{margin.second} + border.second;
  }

  distance_t indent(side_t side) const { return is_anchored_at(side) ? attributes().indent_m : 0; }

  guide_set_t& guides(side_t side) const {
    guide_lists_t& lists = node_m->guide_lists_m[slice_m];
    return side == side_t::leading ? lists.forward_m : lists.reverse_m;
  }

  // The guides that align with the parent's from `side`: all of that list, or none.
  std::span<int> shared_guides(side_t side) const {
    guide_set_t& own = guides(side);
    if (own.empty() || request().guide_mask_m || !(is_anchored_at(side) || fills())) return {};
    return own;
  }

 private:
  layout_attributes_t& attributes() const { return node_m->attributes_m; }

  view_proxy_t* node_m;
  slice_index_t slice_m;
};

class box_t::children_t {
 public:
  class iterator {
   public:
    iterator(const children_t& range, std::size_t index) : range_m(&range), index_m(index) {}

    box_t operator*() const { return (*range_m)[index_m]; }
    void operator++() { ++index_m; }
    bool operator==(const iterator& other) const { return index_m == other.index_m; }

   private:
    const children_t* range_m;
    std::size_t index_m;
  };

  children_t(std::span<view_proxy_t* const> nodes, slice_index_t slice, side_t from)
      : nodes_m(nodes), slice_m(slice), from_m(from) {}

  std::size_t size() const { return nodes_m.size(); }

  box_t operator[](std::size_t index) const {
    return {*nodes_m[from_m == side_t::leading ? index : size() - 1 - index], slice_m};
  }

  iterator begin() const { return {*this, 0}; }
  iterator end() const { return {*this, size()}; }

 private:
  std::span<view_proxy_t* const> nodes_m;
  slice_index_t slice_m;
  side_t from_m;
};

inline box_t::children_t box_t::children() const { return children_from(side_t::leading); }

inline box_t::children_t box_t::children_from(side_t side) const {
  return {node_m->visible_children_m, slice_m, side};
}

}  // namespace tamrel::implementation
