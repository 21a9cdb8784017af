#include <qelvesklumo/library/binding/assemblage.hpp>

namespace tamrel {

// A view holds some hundreds of clean-ups, so the first run has room for as many as one control
// ties, and the runs after it double.
struct alignas(std::max_align_t) assemblage_t::run_t {
  static constexpr std::size_t first_capacity = 16;

  static run_t* make(run_t* older) {
    static_assert(alignof(action_t) <= alignof(run_t));
    const std::size_t capacity = older ? 2 * older->capacity_m : first_capacity;
    void* block = ::operator new(sizeof(run_t) + capacity * sizeof(action_t));
    return ::new (block) run_t{.older_m = older, .capacity_m = capacity};
  }

  action_t* actions() noexcept { return std::launder(reinterpret_cast<action_t*>(this + 1)); }
  bool full() const noexcept { return size_m == capacity_m; }

  run_t* older_m;
  std::size_t capacity_m;
  std::size_t size_m = 0;
};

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
  if (!rest_m || rest_m->full()) rest_m = run_t::make(rest_m);
  action_t* const made = ::new (rest_m->actions() + rest_m->size_m) action_t(std::move(action));
  ++rest_m->size_m;
  return *made;
}

std::pmr::memory_resource& assemblage_t::blocks() {
  // A view keeps some hundreds of objects here, of a hundred bytes or so.
  constexpr std::size_t first_block = 4096;
  if (!blocks_m) blocks_m = std::make_unique<std::pmr::monotonic_buffer_resource>(first_block);
  return *blocks_m;
}

assemblage_t::action_t& assemblage_t::newest() noexcept {
  return overflowed() ? rest_m->actions()[rest_m->size_m - 1] : first_m.back();
}

void assemblage_t::drop_newest() noexcept {
  if (!overflowed()) return first_m.pop_back();
  std::destroy_at(&newest());
  if (--rest_m->size_m != 0) return;
  run_t* const empty_run = std::exchange(rest_m, rest_m->older_m);
  empty_run->~run_t();
  ::operator delete(empty_run);
}

}  // namespace tamrel
