#pragma once

#include <qelvesklumo/library/layout/detail/view_proxy.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tamrel::implementation {

using node_range_t = std::span<view_proxy_t* const>;

// Owns the nodes, which never move, and lists the visible ones in the orders that the passes want.
// The lists, the first root and the counts of visible children change only in update_traversals(),
// so nodes may be added, shown and hidden while one is being walked.
class forest_t {
 public:
  forest_t() = default;
  forest_t(const forest_t&) = delete;
  forest_t& operator=(const forest_t&) = delete;

  // Makes a node, in place, as the first or the last child of `parent`; a null `parent` stands for
  // the top level. The caller fills in the rest of what the node holds.
  view_proxy_t& push_front(view_proxy_t* parent, const layout_attributes_t& attributes);
  view_proxy_t& push_back(view_proxy_t* parent, const layout_attributes_t& attributes);

  void set_visible(view_proxy_t& node, bool visible);

  // Hidden nodes included.
  std::size_t size() const { return size_m; }

  void update_traversals();

  // Changes whenever update_traversals() lists the nodes anew.
  std::uint64_t generation() const { return generation_m; }

  // Even if it is hidden. Null in an empty forest.
  view_proxy_t* first_root() const { return first_root_m; }

  node_range_t preorder() const { return preorder_m; }
  // The placeables of preorder(), in the same order: a sweep that calls them need not read each
  // node for its placeable.
  std::span<poly_placeable_t* const> preorder_placeables() const { return preorder_placeables_m; }
  node_range_t postorder() const { return postorder_m; }
  node_range_t twopass_postorder() const { return twopass_postorder_m; }

  // The roots, and then the children of each listed node in turn.
  node_range_t level_order() const { return level_order_m; }
  std::size_t visible_root_count() const { return top_level_m.visible_child_count_m; }

 private:
  view_proxy_t& store(const layout_attributes_t& attributes);
  view_proxy_t& adopt(view_proxy_t* parent, const layout_attributes_t& attributes);
  void list_children(view_proxy_t& parent);
  view_proxy_t* leave(view_proxy_t& node);

  // Each block is allocated at its full size and never grows, so that its nodes never move.
  static constexpr std::size_t nodes_per_block = 32;
  std::vector<std::vector<view_proxy_t>> node_blocks_m;
  std::size_t size_m = 0;
  view_proxy_t top_level_m;  // Stands in as the parent of the roots.

  bool traversals_are_stale_m = false;
  std::uint64_t generation_m = 0;
  view_proxy_t* first_root_m = nullptr;
  std::vector<view_proxy_t*> preorder_m;
  std::vector<poly_placeable_t*> preorder_placeables_m;
  std::vector<view_proxy_t*> postorder_m;
  std::vector<view_proxy_t*> twopass_postorder_m;
  std::vector<view_proxy_t*> level_order_m;
};

}  // namespace tamrel::implementation
