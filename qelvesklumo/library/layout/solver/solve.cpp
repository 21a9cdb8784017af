#include <qelvesklumo/library/layout/solver/passes.hpp>

#include <algorithm>
#include <stdexcept>

namespace tamrel::implementation {
namespace {

bool has_balanced_container(const forest_t& forest, slice_index_t slice) {
  const node_range_t parents = forest.parents();
  return std::any_of(parents.begin(), parents.end(), [slice](const view_proxy_t* node) {
    return node->attributes_m.slice_m[slice].balance_m;
  });
}

}  // namespace

void solve(const forest_t& forest, slice_index_t slice) {
  for (std::size_t round = 0; round != forest.size(); ++round) {
    measure_containers(forest, slice);
    if (align_guides(forest, slice)) continue;

    // Balancing moves guides after their container has been measured, so only there can measuring
    // once more find anything new.
    if (has_balanced_container(forest, slice)) measure_containers(forest, slice);
    return;
  }
  throw std::logic_error("lumo_t::implementation_t::solve: failing to make forward progress.");
}

}  // namespace tamrel::implementation
