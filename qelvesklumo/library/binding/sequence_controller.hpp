#pragma once

// What edits a sequence: the commands that cross a cell and the interface of a model's controller,
// used on the model's thread.

#include <qelvesklumo/library/binding/sequence_key.hpp>
#include <qelvesklumo/library/values/dictionary.hpp>
#include <qelvesklumo/library/values/poly.hpp>

namespace tamrel {

// An operation on a sequence in the form in which it crosses a cell: the operation's name under
// "command", beside its named arguments. The empty dictionary is no command.
using sequence_command_t = dictionary_t;

struct poly_sequence_model_interface : poly_copyable_interface {
  virtual void push_back(const any_regular_t& value) = 0;
  virtual void set(sequence_key key, const any_regular_t& value) = 0;
  virtual void insert(sequence_key before, const any_regular_t& value) = 0;
  virtual void insert_set(sequence_key before, const array_t& values) = 0;
  virtual void erase(const sequence_keys_t& keys) = 0;
  virtual void clear() = 0;
};

template <class T>
struct poly_sequence_model_instance : poly_state<T, poly_sequence_model_interface> {
  using poly_sequence_model_instance::poly_state::poly_state;

  void push_back(const any_regular_t& value) override { this->target().push_back(value); }
  void set(sequence_key key, const any_regular_t& value) override {
    this->target().set(key, value);
  }
  void insert(sequence_key before, const any_regular_t& value) override {
    this->target().insert(before, value);
  }
  void insert_set(sequence_key before, const array_t& values) override {
    this->target().insert_set(before, values);
  }
  void erase(const sequence_keys_t& keys) override { this->target().erase(keys); }
  void clear() override { this->target().clear(); }
};

// Something that takes the edits of a sequence: a sequence_model, or what stands in for one.
struct sequence_model_base
    : poly_base<poly_sequence_model_interface, poly_sequence_model_instance> {
  using poly_base::poly_base;

  void push_back(const any_regular_t& value) { interface_ref().push_back(value); }
  void set(sequence_key key, const any_regular_t& value) { interface_ref().set(key, value); }
  void insert(sequence_key before, const any_regular_t& value) {
    interface_ref().insert(before, value);
  }
  void insert_set(sequence_key before, const array_t& values) {
    interface_ref().insert_set(before, values);
  }
  void erase(const sequence_keys_t& keys) { interface_ref().erase(keys); }
  void clear() { interface_ref().clear(); }
};

struct poly_sequence_controller_interface : poly_copyable_interface {
  virtual void monitor(poly<sequence_model_base>& model) = 0;
};

template <class T>
struct poly_sequence_controller_instance : poly_state<T, poly_sequence_controller_interface> {
  using poly_sequence_controller_instance::poly_state::poly_state;

  void monitor(poly<sequence_model_base>& model) override { this->target().monitor(model); }
};

// Something that edits a sequence, through the model that it was given last.
struct sequence_controller
    : poly_base<poly_sequence_controller_interface, poly_sequence_controller_instance> {
  using poly_base::poly_base;

  void monitor(poly<sequence_model_base>& model) { interface_ref().monitor(model); }
};

}  // namespace tamrel
