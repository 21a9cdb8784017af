/*
 * Links nodes into a tree by parent, child and sibling pointers, and flattens its visible part
 * into lists. Adding a node or changing its visibility only marks the lists stale;
 * update_traversals() must run before they show the change. A hidden node drops out with its whole
 * subtree, since neither walk descends into it.
 */
#include <qelvesklumo/library/layout/detail/forest.hpp>

#include <utility>

namespace tamrel::implementation {
namespace {

// `node` or the first of its later siblings that is visible; null if there is none.
view_proxy_t* skip_hidden(view_proxy_t* node) {
  while (node && !node->visible_m) {
    node = node->next_sibling_m;
  }
  return node;
}

}  // namespace

view_proxy_t& forest_t::push_front(view_proxy_t* parent, const layout_attributes_t& attributes) {
  view_proxy_t& child = adopt(parent, attributes);
  child.next_sibling_m = std::exchange(child.parent_m->first_child_m, &child);
  // With no former first child the parent was empty, so the new node is its last child too.
  if (!child.next_sibling_m) child.parent_m->last_child_m = &child;
  return child;
}

view_proxy_t& forest_t::push_back(view_proxy_t* parent, const layout_attributes_t& attributes) {
  view_proxy_t& child = adopt(parent, attributes);
  view_proxy_t* previous = std::exchange(child.parent_m->last_child_m, &child);
  (previous ? previous->next_sibling_m : child.parent_m->first_child_m) = &child;
  return child;
}

view_proxy_t& forest_t::store(const layout_attributes_t& attributes) {
  // Sizes 0, 32, 64 and so on open a new block, just when the one before is full. When the outer
  // vector grows, the blocks keep their buffers, so node addresses hold.
  if (size_m % nodes_per_block == 0) node_blocks_m.emplace_back().reserve(nodes_per_block);
  view_proxy_t& stored = node_blocks_m.back().emplace_back(attributes);
  ++size_m;
  return stored;
}

view_proxy_t& forest_t::adopt(view_proxy_t* parent, const layout_attributes_t& attributes) {
  view_proxy_t& child = store(attributes);
  child.parent_m = parent ? parent : &top_level_m;
  traversals_are_stale_m = true;
  return child;
}

void forest_t::set_visible(view_proxy_t& node, bool visible) {
  if (std::exchange(node.visible_m, visible) != visible) traversals_are_stale_m = true;
}

void forest_t::update_traversals() {
  if (!traversals_are_stale_m) return;

  first_root_m = top_level_m.first_child_m;
  for (auto* list : {&preorder_m, &postorder_m, &twopass_postorder_m, &level_order_m}) {
    list->clear();
    list->reserve(size());
  }
  preorder_placeables_m.clear();
  preorder_placeables_m.reserve(size());

  for (view_proxy_t* node = skip_hidden(first_root_m); node;) {
    preorder_m.push_back(node);
    preorder_placeables_m.push_back(node->placeable_m);
    view_proxy_t* child = skip_hidden(node->first_child_m);
    node = child ? child : leave(*node);
  }

  list_children(top_level_m);
  // By index, with the size read anew, because list_children() appends to the very list being
  // walked.
  for (std::size_t i = 0; i != level_order_m.size(); ++i) {
    list_children(*level_order_m[i]);
  }

  traversals_are_stale_m = false;
  ++generation_m;
}

void forest_t::list_children(view_proxy_t& parent) {
  const std::size_t before = level_order_m.size();
  for (view_proxy_t* child = parent.first_child_m; child; child = child->next_sibling_m) {
    if (child->visible_m) level_order_m.push_back(child);
  }
  parent.visible_child_count_m = level_order_m.size() - before;
}

// Leaves `node` and each ancestor that ends with it. Returns the next node to enter, if any.
view_proxy_t* forest_t::leave(view_proxy_t& node) {
  // With roots A and C, and B the only child of A, leaving B lists B, then A, and returns C.
  // Leaving C climbs to the top level, which is not listed itself, and ends the walk.
  for (view_proxy_t* done = &node; done != &top_level_m; done = done->parent_m) {
    postorder_m.push_back(done);
    if (done->is_twopass_m) twopass_postorder_m.push_back(done);
    if (view_proxy_t* next = skip_hidden(done->next_sibling_m)) return next;
  }
  return nullptr;
}

}  // namespace tamrel::implementation
