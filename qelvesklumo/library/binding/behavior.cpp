#include <qelvesklumo/library/binding/behavior.hpp>

#include <boost/function/function_base.hpp>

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
    if (!*verb) throw boost::bad_function_call();
    (*verb)();
  }

  // Keeps no iterator across a call, as any entry may be gone afterwards.
  void run_once() {
    const verb_token_t last{last_position_m};
    for (auto next = entries_m.begin(); next != entries_m.end() && next->first <= last;) {
      const verb_token_t position = next->first;
      run_entry(next->second);
      next = entries_m.upper_bound(position);
    }
    if (lifetime_m == lifetime_t::one_shot) {
      entries_m.erase(entries_m.begin(), entries_m.upper_bound(last));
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

behavior_t::~behavior_t() { state_m->entries_m.clear(); }

void behavior_t::operator()() {
  const auto state = state_m;
  state->run_requested_m = true;
  if (std::exchange(state->running_m, true)) return;

  try {
    while (std::exchange(state->run_requested_m, false)) {
      state->run_once();
    }
  } catch (...) {
    state->running_m = false;
    throw;
  }
  state->running_m = false;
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

void behavior_t::erase(verb_token_t position) { state_m->entries_m.erase(position); }

bool behavior_t::empty() const { return state_m->entries_m.empty(); }

}  // namespace tamrel
