#include <qelvesklumo/library/binding/keyboard.hpp>

#include <qelvesklumo/library/binding/assemblage.hpp>

#include <algorithm>
#include <iterator>

namespace tamrel {
namespace {

constexpr keyboard_t::position_t top_level{};

}  // namespace

keyboard_t& keyboard_t::get() {
  static auto* const keyboard = new keyboard_t;
  return *keyboard;
}

keyboard_t::keyboard_t() { nodes_m.try_emplace(top_level); }

keyboard_t::position_t keyboard_t::insert(position_t parent, poly_key_handler_t handler) {
  if (!nodes_m.contains(parent)) parent = top_level;

  const position_t position{++last_position_m};
  nodes_m.emplace(position,
                  node_t{std::make_shared<poly_key_handler_t>(std::move(handler)), parent});
  nodes_m.at(parent).children_m.push_back(position);
  return position;
}

void keyboard_t::erase(position_t position) {
  if (position == top_level) return;
  const auto erased = nodes_m.extract(position);
  if (!erased) return;

  const node_t& node = erased.mapped();
  for (const position_t child : node.children_m) {
    nodes_m.at(child).parent_m = node.parent_m;
  }

  // From the back, since a view erases its handlers newest first.
  auto& siblings = nodes_m.at(node.parent_m).children_m;
  const auto place = std::prev(std::find(siblings.rbegin(), siblings.rend(), position).base());
  siblings.insert(siblings.erase(place), node.children_m.begin(), node.children_m.end());
}

bool keyboard_t::dispatch(key_code_t key, bool pressed, modifiers_t modifiers,
                          const any_regular_t& target) {
  for (const auto& entry : handlers_for(target)) {
    const auto handler = entry.lock();
    if (handler && handler->handle_key(key, pressed, modifiers)) return true;
  }
  return false;
}

keyboard_t::handlers_t keyboard_t::handlers_for(const any_regular_t& target) const {
  handlers_t handlers;
  for (const position_t position : nodes_m.at(top_level).children_m) {
    if (nodes_m.at(position).handler_m->handler_target() == target) {
      append_in_postorder(position, handlers);
      break;
    }
  }
  return handlers;
}

void keyboard_t::append_in_postorder(position_t position, handlers_t& handlers) const {
  const node_t& node = nodes_m.at(position);
  for (const position_t child : node.children_m) {
    append_in_postorder(child, handlers);
  }
  handlers.push_back(node.handler_m);
}

keyboard_t::position_t attach_key_handler(assemblage_t& assemblage, keyboard_t::position_t parent,
                                          poly_key_handler_t handler) {
  const auto position = keyboard_t::get().insert(parent, std::move(handler));
  assemblage.cleanup([position] { keyboard_t::get().erase(position); });
  return position;
}

}  // namespace tamrel
