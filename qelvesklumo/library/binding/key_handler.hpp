#pragma once

#include <qelvesklumo/library/binding/modifiers.hpp>
#include <qelvesklumo/library/values/any_regular.hpp>
#include <qelvesklumo/library/values/poly.hpp>

namespace tamrel {

// The toolkit's virtual key code.
using key_code_t = int;

struct poly_key_handler_interface : poly_copyable_interface {
  // Returns whether the key is consumed, so that no further handler is asked.
  virtual bool handle_key(key_code_t key, bool pressed, modifiers_t modifiers) = 0;

  // Identifies the object that the handler serves, usually by a pointer to it.
  virtual any_regular_t handler_target() = 0;
};

template <class T>
struct poly_key_handler_instance : poly_state<T, poly_key_handler_interface> {
  using poly_key_handler_instance::poly_state::poly_state;

  bool handle_key(key_code_t key, bool pressed, modifiers_t modifiers) override {
    return this->target().handle_key(key, pressed, modifiers);
  }
  any_regular_t handler_target() override { return this->target().handler_target(); }
};

// Something that sees keys before the toolkit acts on them.
struct key_handler : poly_base<poly_key_handler_interface, poly_key_handler_instance> {
  using poly_base::poly_base;

  bool handle_key(key_code_t key, bool pressed, modifiers_t modifiers) {
    return interface_ref().handle_key(key, pressed, modifiers);
  }
  any_regular_t handler_target() { return interface_ref().handler_target(); }
};

using poly_key_handler_t = poly<key_handler>;

}  // namespace tamrel
