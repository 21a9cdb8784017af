#pragma once

// What follows a sequence: the interface of a model's views, called after each change on the
// model's thread.

#include <qelvesklumo/library/binding/sequence_key.hpp>
#include <qelvesklumo/library/values/poly.hpp>

namespace tamrel {

struct poly_sequence_view_interface : poly_copyable_interface {
  virtual void refresh(sequence_key key, sequence_value_t value) = 0;
  virtual void extend(sequence_key before, sequence_key key, sequence_value_t value) = 0;
  virtual void extend_set(sequence_key before, const sequence_keys_t& keys) = 0;
  virtual void erase(const sequence_keys_t& keys) = 0;
  virtual void clear() = 0;
};

template <class T>
struct poly_sequence_view_instance : poly_state<T, poly_sequence_view_interface> {
  using poly_sequence_view_instance::poly_state::poly_state;

  void refresh(sequence_key key, sequence_value_t value) override {
    this->target().refresh(key, value);
  }
  void extend(sequence_key before, sequence_key key, sequence_value_t value) override {
    this->target().extend(before, key, value);
  }
  void extend_set(sequence_key before, const sequence_keys_t& keys) override {
    this->target().extend_set(before, keys);
  }
  void erase(const sequence_keys_t& keys) override { this->target().erase(keys); }
  void clear() override { this->target().clear(); }
};

// Something that follows a sequence. It hears of each change after the change is complete. A
// `before` that it does not know means the end.
struct sequence_view : poly_base<poly_sequence_view_interface, poly_sequence_view_instance> {
  using poly_base::poly_base;

  void refresh(sequence_key key, sequence_value_t value) { interface_ref().refresh(key, value); }
  void extend(sequence_key before, sequence_key key, sequence_value_t value) {
    interface_ref().extend(before, key, value);
  }
  void extend_set(sequence_key before, const sequence_keys_t& keys) {
    interface_ref().extend_set(before, keys);
  }
  void erase(const sequence_keys_t& keys) { interface_ref().erase(keys); }
  void clear() { interface_ref().clear(); }
};

}  // namespace tamrel
