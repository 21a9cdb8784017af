#include <qelvesklumo/library/layout/detail/passes.hpp>

#include <algorithm>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

bool has_balanced_container(const box_tree_t& tree) {
  return std::any_of(tree.parents_m.begin(), tree.parents_m.end(),
                     [](const container_t& parent) { return parent.is_balanced_m; });
}

}  // namespace

bool solve(box_tree_t& tree, std::size_t max_rounds) {
  bool grew = false;
  for (std::size_t round = 0; round != max_rounds; ++round) {
    grew |= measure_containers(tree);
    if (align_guides(tree)) continue;

    // Balancing moves guides after their container has been measured, so only there can measuring
    // once more find anything new.
    if (has_balanced_container(tree)) grew |= measure_containers(tree);
    return grew;
  }
  throw std::logic_error("lumo_t::implementation_t::solve: failing to make forward progress.");
}

}  // namespace tamrel::implementation
