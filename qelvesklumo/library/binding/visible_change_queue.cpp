/*
 * Chains three stages under one behavior; members are initialized in declaration order, so the
 * order of the class's fields decides the order of insertion.
 */
#include <qelvesklumo/library/binding/visible_change_queue.hpp>

#include <utility>

namespace tamrel {

visible_change_queue_t::visible_change_queue_t(std::function<void()> layout)
    : before_layout_m(root_m.insert_behavior(behavior_t::lifetime_t::one_shot)),
      layout_verb_m(root_m.insert(std::move(layout))),
      after_layout_m(root_m.insert_behavior(behavior_t::lifetime_t::one_shot)) {}

void visible_change_queue_t::update() {
  if (!idle()) root_m();
  // Still set if a stage throws.
  forced_m = false;
}

bool visible_change_queue_t::idle() const {
  return !forced_m && before_layout_m.empty() && after_layout_m.empty();
}

}  // namespace tamrel
