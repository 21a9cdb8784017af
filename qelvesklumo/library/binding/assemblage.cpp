#include <qelvesklumo/library/binding/assemblage.hpp>

namespace tamrel {

assemblage_t::~assemblage_t() {
  while (!cleanups_m.empty()) {
    const auto action = std::move(cleanups_m.back());
    cleanups_m.pop_back();
    action();
  }
}

void assemblage_t::cleanup(std::function<void()> action) {
  // Most assemblages hold the few ties of one control.
  constexpr std::size_t first_capacity = 4;
  if (cleanups_m.capacity() == 0) cleanups_m.reserve(first_capacity);
  cleanups_m.push_back(std::move(action));
}

}  // namespace tamrel
