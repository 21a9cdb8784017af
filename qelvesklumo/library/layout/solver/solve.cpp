#include <qelvesklumo/library/layout/solver/passes.hpp>

#include <stdexcept>

namespace tamrel::implementation {

void solve(const forest_t& forest, slice_index_t slice) {
  measure_containers(forest, slice);
  for (std::size_t round = 0; round != forest.size(); ++round) {
    const bool moved = align_guides(forest, slice);

    // Needed even if nothing moved: the leaves of a balanced container have yet to follow it.
    measure_containers(forest, slice);
    if (!moved) return;
  }
  throw std::logic_error("lumo_t::implementation_t::solve: failing to make forward progress.");
}

}  // namespace tamrel::implementation
