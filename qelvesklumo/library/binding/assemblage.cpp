#include <qelvesklumo/library/binding/assemblage.hpp>

namespace tamrel {

assemblage_t::~assemblage_t() {
  while (!empty()) {
    action_t action = std::move(newest());
    drop_newest();
    action();
  }
}

assemblage_t::action_t& assemblage_t::push(action_t&& action) {
  if (rest_m.empty() && first_m.size() != first_m.capacity()) {
    return first_m.emplace_back(std::move(action));
  }
  return rest_m.emplace_back(std::move(action));
}

void assemblage_t::drop_newest() noexcept {
  if (rest_m.empty()) {
    first_m.pop_back();
  } else {
    rest_m.pop_back();
  }
}

}  // namespace tamrel
