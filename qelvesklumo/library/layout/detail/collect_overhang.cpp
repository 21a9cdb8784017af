#include <qelvesklumo/library/layout/detail/overhang.hpp>
#include <qelvesklumo/library/layout/detail/passes.hpp>

namespace tamrel::implementation {
namespace {

// Each form of the pass has the whole of it inline.
template <bool stores_overhang>
[[gnu::flatten]] void collect_all(box_tree_t& tree) {
  const bool restarts = tree.restarts_overhang_m;
  for (const std::uint32_t index : reversed(tree.outer_parents_m)) {
    const container_t& parent = tree.parents_m[index];
    // Its children and length are as the last layout left them, and so is what they reach.
    if (parent.kept_children_m) continue;
    cover_children<stores_overhang>(parent, restarts, tree.slice_m);
  }
}

}  // namespace

void collect_overhang(box_tree_t& tree) {
  if (tree.stores_places_as_laid_out()) {
    collect_all<true>(tree);
  } else {
    collect_all<false>(tree);
  }
}

}  // namespace tamrel::implementation
