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
  if (!overflowed() && first_m.size() != first_m.capacity()) {
    return first_m.emplace_back(std::move(action));
  }
  if (!rest_m) rest_m.emplace();
  return rest_m->emplace_back(std::move(action));
}

std::pmr::memory_resource& assemblage_t::blocks() {
  // A view keeps some hundreds of objects here, of a hundred bytes or so.
  constexpr std::size_t first_block = 4096;
  if (!blocks_m) blocks_m = std::make_unique<std::pmr::monotonic_buffer_resource>(first_block);
  return *blocks_m;
}

void assemblage_t::drop_newest() noexcept {
  if (overflowed()) {
    rest_m->pop_back();
  } else {
    first_m.pop_back();
  }
}

}  // namespace tamrel
