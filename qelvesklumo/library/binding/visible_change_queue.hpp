#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/behavior.hpp>

#include <functional>

namespace tamrel {

// The widgets of one view that wait to be hidden or shown. One layout serves them all: widgets are
// hidden before it closes their gaps, and shown after it has made room for them.
struct QELVESKLUMO_API visible_change_queue_t {
  explicit visible_change_queue_t(std::function<void()> layout);

  // Runs the three stages if anything is queued or `forced_m` is set, and clears `forced_m`.
  void update();
  // Whether update would do nothing.
  bool idle() const;

  behavior_t root_m;
  behavior_t& before_layout_m;             // Emptied by each run.
  behavior_t::verb_token_t layout_verb_m;  // May be replaced with root_m.reset().
  behavior_t& after_layout_m;              // Emptied by each run.
  bool forced_m = false;
};

}  // namespace tamrel
