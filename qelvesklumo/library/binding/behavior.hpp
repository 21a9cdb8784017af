#pragma once

#include <qelcore/config/Export.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace tamrel {

// A tree of deferred actions: verbs and child behaviors, run in the order of their insertion.
//
// A verb may do anything to a behavior that is running. An entry that it erases is not called any
// more, one that it inserts waits for the next run, a run that it asks for follows the current one,
// and destroying the behavior ends the run.
class QELVESKLUMO_API behavior_t {
 public:
  using verb_t = std::function<void()>;

  // Names a verb of the behavior that gave it out. The default value names none.
  enum class verb_token_t : std::uint64_t {};

  enum class lifetime_t {
    permanent,  // Entries stay until they are erased.
    one_shot    // A run removes the entries that it ran.
  };

  explicit behavior_t(lifetime_t lifetime = lifetime_t::permanent);
  behavior_t(const behavior_t&) = delete;
  behavior_t& operator=(const behavior_t&) = delete;
  ~behavior_t();

  // An exception from a verb ends the run and removes nothing, even from a one-shot behavior. An
  // empty verb throws boost::bad_function_call.
  void operator()();

  // The child belongs to this behavior, and is an entry like any other.
  behavior_t& insert_behavior(lifetime_t lifetime);
  verb_token_t insert(verb_t verb);

  // Both ignore a position whose verb is gone. A replaced verb keeps its turn.
  void reset(verb_token_t position, verb_t verb);
  void erase(verb_token_t position);

  bool empty() const;

 private:
  struct state_t;

  // Shared with the run in progress, which may outlast the behavior.
  std::shared_ptr<state_t> state_m;
};

}  // namespace tamrel
