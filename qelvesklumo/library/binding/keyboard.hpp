#pragma once

#include <qelcore/config/Export.h>
#include <qelvesklumo/library/binding/key_handler.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tamrel {

class assemblage_t;

// The registered key handlers, as a forest that follows the nesting of their widgets.
class QELVESKLUMO_API keyboard_t {
 public:
  // Names a registered handler. The default value stands for the top level.
  enum class position_t : std::uint64_t {};

  // The keyboard that all views share. It is never destroyed, so that a view may be released at any
  // point of the process's exit.
  static keyboard_t& get();

  keyboard_t();
  keyboard_t(const keyboard_t&) = delete;
  keyboard_t& operator=(const keyboard_t&) = delete;

  // Makes `handler` the last child of `parent`, or of the top level if `parent` was erased.
  position_t insert(position_t parent, poly_key_handler_t handler);

  // The handler's children take its place. Does nothing unless `position` names a handler.
  void erase(position_t position);

  // Offers a key to the first top-level handler whose target is `target` and to those below it,
  // children before their parent, until one consumes it. Returns whether one did.
  //
  // A handler may change or destroy the keyboard: those that it erases or inserts are not asked.
  bool dispatch(key_code_t key, bool pressed, modifiers_t modifiers, const any_regular_t& target);

 private:
  using handlers_t = std::vector<std::weak_ptr<poly_key_handler_t>>;

  struct node_t {
    std::shared_ptr<poly_key_handler_t> handler_m;
    position_t parent_m;
    std::vector<position_t> children_m;
  };

  handlers_t handlers_for(const any_regular_t& target) const;
  void append_in_postorder(position_t position, handlers_t& handlers) const;

  // Includes a node without a handler for the top level.
  std::unordered_map<position_t, node_t> nodes_m;
  std::uint64_t last_position_m = 0;
};

// Keeps `handler` in the shared keyboard for the life of `assemblage`.
QELVESKLUMO_API keyboard_t::position_t attach_key_handler(assemblage_t& assemblage,
                                                          keyboard_t::position_t parent,
                                                          poly_key_handler_t handler);

}  // namespace tamrel
