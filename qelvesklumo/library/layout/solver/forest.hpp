#pragma once

#include <qelvesklumo/library/layout/solver/view_proxy.hpp>

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

namespace tamrel::implementation {

using node_range_t = std::span<view_proxy_t* const>;

// Owns the nodes, which never move, and lists the visible ones in the orders that the passes want.
// The lists, each node's `visible_children_m` among them, change only in update_traversals(), so
// nodes may be added, shown and hidden while one is being walked.
class forest_t {
 public:
  forest_t() = default;
  forest_t(const forest_t&) = delete;
  forest_t& operator=(const forest_t&) = delete;

  // A null `parent` stands for the top level.
  view_proxy_t& push_front(view_proxy_t* parent, view_proxy_t&& node);
  view_proxy_t& push_back(view_proxy_t* parent, view_proxy_t&& node);

  void set_visible(view_proxy_t& node, bool visible);

  // Both count hidden nodes too. An empty forest has no first root.
  std::size_t size() const { return nodes_m.size(); }
  view_proxy_t* first_root() const { return top_level_m.first_child_m; }

  void update_traversals();

  node_range_t preorder() const { return preorder_m; }
  node_range_t postorder() const { return postorder_m; }

  // The nodes that have visible children, in preorder.
  node_range_t parents() const { return parents_m; }

 private:
  view_proxy_t& adopt(view_proxy_t* parent, view_proxy_t&& node);
  void enter(view_proxy_t& node);
  view_proxy_t* leave(view_proxy_t& node);

  std::deque<view_proxy_t> nodes_m;
  view_proxy_t top_level_m;  // Only its links are used.

  bool traversals_are_stale_m = false;
  std::vector<view_proxy_t*> preorder_m;
  std::vector<view_proxy_t*> postorder_m;
  std::vector<view_proxy_t*> parents_m;
  std::vector<view_proxy_t*> children_m;  // What each `visible_children_m` is a part of.
};

}  // namespace tamrel::implementation
