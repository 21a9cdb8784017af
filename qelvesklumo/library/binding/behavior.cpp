#include <qelvesklumo/library/binding/behavior.hpp>

#include <qelvesklumo/library/values/detail/checks.hpp>
#include <qelvesklumo/library/values/detail/scoped_value.hpp>

#include <map>
#include <utility>

namespace tamrel {

struct behavior_t::state_t {
  struct entry_t {
    std::shared_ptr<const verb_t> verb_m;
    std::unique_ptr<behavior_t> child_m;
  };

  // Positions only grow, so the map is in order of insertion.
  verb_token_t append(entry_t entry) {
    const verb_token_t position{++last_position_m};
    entries_m.emplace_hint(entries_m.end(), position, std::move(entry));
    return position;
  }

  static void run_entry(const entry_t& entry) {
    if (entry.child_m) return (*entry.child_m)();

    const auto verb = entry.verb_m;  // The call may destroy the entry.
    implementation::require_callable (*verb)();
  }

  // Keeps no iterator across a call, as any entry may be gone afterwards.
  void run_once() {
    const verb_token_t last{last_position_m};
    for (auto next = entries_m.begin(); next != entries_m.end() && next->first <= last;) {
      const verb_token_t position = next->first;
      run_entry(next->second);
      next = entries_m.upper_bound(position);
    }
    if (lifetime_m == lifetime_t::one_shot) erase_through(last);
  }

  // An entry leaves the map before it is destroyed, since what a verb owns may edit the behavior as
  // it goes.
  void erase(verb_token_t position) { const auto erased = entries_m.extract(position); }

  void erase_through(verb_token_t last) {
    while (!entries_m.empty() && entries_m.begin()->first <= last) {
      erase(entries_m.begin()->first);
    }
  }

  lifetime_t lifetime_m = lifetime_t::permanent;
  std::map<verb_token_t, entry_t> entries_m;
  std::uint64_t last_position_m = 0;
  bool running_m = false;
  bool run_requested_m = false;
};

behavior_t::behavior_t(lifetime_t lifetime) : state_m(std::make_shared<state_t>()) {
  state_m->lifetime_m = lifetime;
}

behavior_t::~behavior_t() { state_m->erase_through(verb_token_t{state_m->last_position_m}); }

void behavior_t::operator()() {
  const auto state = state_m;
  state->run_requested_m = true;
  if (state->running_m) return;

  const implementation::scoped_value_t running(state->running_m, true);
  while (std::exchange(state->run_requested_m, false)) {
    state->run_once();
  }
}

behavior_t& behavior_t::insert_behavior(lifetime_t lifetime) {
  auto child = std::make_unique<behavior_t>(lifetime);
  behavior_t& result = *child;
  state_m->append({.child_m = std::move(child)});
  return result;
}

behavior_t::verb_token_t behavior_t::insert(verb_t verb) {
  return state_m->append({.verb_m = std::make_shared<verb_t>(std::move(verb))});
}

void behavior_t::reset(verb_token_t position, verb_t verb) {
  const auto found = state_m->entries_m.find(position);
  if (found == state_m->entries_m.end()) return;
  found->second.verb_m = std::make_shared<verb_t>(std::move(verb));
}

void behavior_t::erase(verb_token_t position) { state_m->erase(position); }

bool behavior_t::empty() const { return state_m->entries_m.empty(); }

}  // namespace tamrel
