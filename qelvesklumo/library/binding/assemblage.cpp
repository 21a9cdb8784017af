#include <qelvesklumo/library/binding/assemblage.hpp>

namespace tamrel {

assemblage_t::~assemblage_t() {
  while (!cleanups_m.empty()) {
    action_t action = std::move(cleanups_m.back());
    cleanups_m.pop_back();
    action();
  }
}

// Most assemblages hold the few ties of one control.
void assemblage_t::reserve_first() {
  constexpr std::size_t first_capacity = 4;
  if (cleanups_m.capacity() == 0) cleanups_m.reserve(first_capacity);
}

}  // namespace tamrel
